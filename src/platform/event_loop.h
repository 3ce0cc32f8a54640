#pragma once

#include <chrono>
#include <cstdint>

namespace pikarin::platform {

// The game was tuned on machines where one yield to the window system took a noticeable
// fraction of a millisecond: its 48-frame placing animation got its pace from that. Today a
// yield takes about a microsecond, which would make the animation invisible, so every frame
// lasts at least this long (48 frames ≈ 0.25 s):
inline constexpr std::chrono::milliseconds kAnimationFrameMinimum{5};

// One yield: handles the window events that are pending, then returns. Handlers run inside it.
void Yield();

// One frame of the placing animation: a yield, then events are handled as they come until the
// frame has lasted kAnimationFrameMinimum. The thread sleeps while it waits.
void AnimationFrameYield();

// The computer's wait: a yield, then window events are handled as they come until `wait` has
// passed since the call.
void OpponentWaitYield(std::chrono::microseconds wait);

// Blocks the thread for `ms` milliseconds; no events are handled. What was changed on screen
// before the call is painted first, so the player sees it during the pause. Zero or negative
// returns at once (after painting).
void Sleep(std::int32_t ms);

// The pause of Sleep while a screen reader is active: the reader's calls (queued method calls
// from its bridge) are answered during it; input, timers and everything else still wait.
void SleepAnsweringScreenReaders(std::int32_t ms);

}  // namespace pikarin::platform
