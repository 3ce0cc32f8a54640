#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/host.h"

namespace pikarin {

// A host that takes no time and writes every call into a log it may share with a recording
// view and sound, so tests see the order of what the game did: "frame", "yield", "wait:普" (a
// wait by the setting it lasts as, else "wait:1234us"), "sleep:500", "end". The end is recorded,
// not done.
class RecordingHost final : public Host {
 public:
  explicit RecordingHost(std::vector<std::string>& log) : log_(log) {}

  void Yield() override;
  void AnimationFrame() override;
  void OpponentWait(std::chrono::microseconds wait) override;
  void Sleep(std::int32_t ms) override;
  void EndProgram() override;

  // Run at every frame, yield and wait, to look at (or change) the game mid-turn.
  std::function<void()> on_frame;
  std::function<void()> on_yield;
  std::function<void()> on_wait;
  // Run at the end; a test may throw from it to leave the game's code at once.
  std::function<void()> on_end;

  int frames = 0;
  int yields = 0;
  std::vector<std::chrono::microseconds> waits;
  int ends = 0;
  std::vector<std::int32_t> sleeps;

 private:
  std::vector<std::string>& log_;
};

}  // namespace pikarin
