#pragma once

#include <chrono>
#include <cstdint>

namespace pikarin::platform {

// The game was tuned on machines where one yield to the window system took a noticeable
// fraction of a millisecond: its 48-frame placing animation and the computer's wait, a loop of
// wait-setting passes (0, 10 000 or 100 000), got their pace from that. Today a yield takes
// about a microsecond, which would make the animation invisible and the three wait settings
// alike. So every frame lasts at least kAnimationFrameMinimum, and the wait kIdlePassMinimum
// for each of its passes:
inline constexpr std::chrono::milliseconds kAnimationFrameMinimum{5};  // 48 frames ≈ 0.25 s
inline constexpr std::chrono::microseconds kIdlePassMinimum{10};       // 100 000 passes ≈ 1 s

// One yield: handles the window events that are pending, then returns. Handlers run inside it.
void Yield();

// One frame of the placing animation: a yield, then events are handled as they come until the
// frame has lasted kAnimationFrameMinimum. The thread sleeps while it waits.
void AnimationFrameYield();

// The computer's wait for the wait setting `wait_count`: a yield, then window events are handled
// as they come until (wait_count + 1) x kIdlePassMinimum have passed since the call.
void ComputerWaitYield(std::int32_t wait_count);

// Blocks the thread for `ms` milliseconds; no events are handled. What was changed on screen
// before the call is painted first, so the player sees it during the pause. Zero or negative
// returns at once (after painting).
void Sleep(std::int32_t ms);

}  // namespace pikarin::platform
