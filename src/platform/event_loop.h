#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace pikarin::platform {

// The game was tuned on machines where one yield to the window system took a noticeable
// fraction of a millisecond: its 48-frame placing animation and its idle loop of WaitCount
// passes (0, 10 000 or 100 000) got their pace from that. Today a yield takes about a
// microsecond, which would make the animation invisible and the three wait settings alike.
// So every frame and pass still happens as the game asks, but each one lasts at least:
inline constexpr std::chrono::milliseconds kAnimationFrameMinimum{5};  // 48 frames ≈ 0.25 s
inline constexpr std::chrono::microseconds kIdlePassMinimum{10};       // 100 000 passes ≈ 1 s

// One yield: handles the window events that are pending, then returns. Handlers run inside it.
void Yield();

// One frame of the placing animation: a yield, then events are handled as they come until the
// frame has lasted kAnimationFrameMinimum. The thread sleeps while it waits.
void AnimationFrameYield();

// One pass of the computer's idle loop (`for k = 0 to WaitCount: IdlePassYield()`): a yield,
// paced so that a run of passes lasts about kIdlePassMinimum each. Passes are batched against a
// deadline so the thread only blocks (handling events) when it is a millisecond or more ahead.
void IdlePassYield();

// Blocks the thread for `ms` milliseconds; no events are handled. What was changed on screen
// before the call is painted first, so the player sees it during the pause. Zero or negative
// returns at once (after painting).
void Sleep(std::int32_t ms);

// Tests switch this on for their lifetime: sleeps return at once and are recorded, frames and
// idle passes are a single yield each (no pacing). Only one may exist at a time.
class TestClock {
 public:
  TestClock();
  ~TestClock();
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  // The sleeps requested, in order, in milliseconds.
  const std::vector<std::int32_t>& Sleeps() const { return sleeps_; }
  std::int64_t Yields() const { return yields_; }  // every kind of yield
  std::int64_t AnimationFrames() const { return animation_frames_; }
  std::int64_t IdlePasses() const { return idle_passes_; }
  void Clear();

 private:
  friend void Yield();
  friend void AnimationFrameYield();
  friend void IdlePassYield();
  friend void Sleep(std::int32_t ms);

  std::vector<std::int32_t> sleeps_;
  std::int64_t yields_ = 0;
  std::int64_t animation_frames_ = 0;
  std::int64_t idle_passes_ = 0;
};

}  // namespace pikarin::platform
