#pragma once

#include <chrono>
#include <cstdint>

namespace pikarin {

// Time and the program's end, as the game asks for them. The game runs on one thread and gives
// the desktop its turn at fixed points: a yield lets pending window events run (their handlers
// run inside it), an animation frame and the computer's wait are paced so a player can see
// them, with events handled throughout, and a sleep blocks input for its length. The desktop
// implements it over the window system; tests and tools use hosts that take no time.
class Host {
 public:
  virtual ~Host() = default;

  // Handles the window events that are pending, then returns.
  virtual void Yield() = 0;
  // One frame of the placing animation.
  virtual void AnimationFrame() = 0;
  // The computer's wait before its move, as long as the wait setting says; window events are
  // handled throughout.
  virtual void OpponentWait(std::chrono::microseconds wait) = 0;
  // Blocks for `ms` milliseconds; what changed on screen before it is shown during it.
  virtual void Sleep(std::int32_t ms) = 0;
  // Ends the game at once. The desktop's never returns; a test's or tool's may.
  virtual void EndProgram() = 0;
};

// A host where nothing takes time and the end changes nothing: for tools and for look-ahead.
class InstantHost final : public Host {
 public:
  void Yield() override {}
  void AnimationFrame() override {}
  void OpponentWait(std::chrono::microseconds) override {}
  void Sleep(std::int32_t) override {}
  void EndProgram() override {}
};

}  // namespace pikarin
