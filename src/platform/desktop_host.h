#pragma once

#include "host/host.h"

namespace pikarin::platform {

// The game's time and end on the desktop: yields run the window system's pending events, frames
// and the computer's wait are paced (event_loop.h), sleeps block, and the end leaves the process.
class DesktopHost final : public Host {
 public:
  void Yield() override;
  void AnimationFrame() override;
  void OpponentWait(std::chrono::microseconds wait) override;
  void Sleep(std::int32_t ms) override;
  void EndProgram() override;
};

}  // namespace pikarin::platform
