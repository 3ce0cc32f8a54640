#pragma once

#include "host/host.h"

namespace pikarin::platform {

// The game's time and end on the desktop: yields run the window system's pending events, frames
// and idle passes are paced (event_loop.h), sleeps block, and the end leaves the process.
// Tests that install a TestClock or an end hook see those through it too.
class DesktopHost final : public Host {
 public:
  void Yield() override;
  void AnimationFrame() override;
  void IdlePass() override;
  void Sleep(std::int32_t ms) override;
  void EndProgram() override;
};

}  // namespace pikarin::platform
