/*
 * Forwards each Host call to its free function in the platform layer, where pacing, sleeping and
 * ending the process happen.
 */
#include "platform/desktop_host.h"

#include "platform/event_loop.h"
#include "platform/program_end.h"

namespace pikarin::platform {

void DesktopHost::Yield() {
  platform::Yield();
}

void DesktopHost::AnimationFrame() {
  AnimationFrameYield();
}

void DesktopHost::OpponentWait(std::chrono::microseconds wait) {
  OpponentWaitYield(wait);
}

void DesktopHost::Sleep(std::int32_t ms) {
  platform::Sleep(ms);
}

void DesktopHost::EndProgram() {
  platform::EndProgram();
}

}  // namespace pikarin::platform
