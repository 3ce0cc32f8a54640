#include "support/recording_host.h"

namespace pikarin {

void RecordingHost::Yield() {
  ++yields;
  log_.push_back("yield");
  if (on_yield) on_yield();
}

void RecordingHost::AnimationFrame() {
  ++frames;
  log_.push_back("frame");
  if (on_frame) on_frame();
}

void RecordingHost::ComputerWait(std::int32_t wait_count) {
  waits.push_back(wait_count);
  log_.push_back("wait:" + std::to_string(wait_count));
  if (on_wait) on_wait();
}

void RecordingHost::Sleep(std::int32_t ms) {
  sleeps.push_back(ms);
  log_.push_back("sleep:" + std::to_string(ms));
}

void RecordingHost::EndProgram() {
  ++ends;
  log_.push_back("end");
  if (on_end) on_end();
}

}  // namespace pikarin
