/*
 * Each host call bumps a counter or stores its value, adds a log entry, then runs the test's hook
 * if one is set; nothing ever waits or ends.
 */
#include "support/recording_host.h"

#include "match/match_settings.h"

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

void RecordingHost::OpponentWait(std::chrono::microseconds wait) {
  waits.push_back(wait);
  std::string setting = std::to_string(wait.count()) + "us";
  // A wait equal to one of the three settings' durations is logged by that setting's name instead
  // of its microseconds; if two matched, the later one in this list would win.
  for (const WaitSetting known : {WaitSetting::Fast, WaitSetting::Normal, WaitSetting::Slow}) {
    if (wait == WaitDuration(known)) setting = WaitSettingName(known);
  }
  log_.push_back("wait:" + setting);
  if (on_wait) on_wait();
}

// Sleep has no hook; it is only recorded.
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
