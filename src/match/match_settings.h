#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace pikarin {

// How long the computer waits before each of its moves: the wait window's three settings.
enum class WaitSetting { Fast, Normal, Slow };

// The settings' names as the wait window shows them: 速, 普, 遅.
constexpr std::string_view WaitSettingName(WaitSetting setting) {
  switch (setting) {
    case WaitSetting::Fast:
      return "速";
    case WaitSetting::Normal:
      return "普";
    case WaitSetting::Slow:
      break;
  }
  return "遅";
}

// The game was tuned on machines where the computer's wait was a loop of idle passes, 0,
// 10 000 or 100 000 for the three settings, each pass a yield to the window system that took a
// noticeable fraction of a millisecond. Today a yield takes about a microsecond, which would make
// the three settings alike, so each pass lasts at least kIdlePass: 速 is at once, 普 a tenth of a
// second, 遅 about a second.
constexpr std::int32_t IdlePasses(WaitSetting setting) {
  switch (setting) {
    case WaitSetting::Fast:
      return 0;
    case WaitSetting::Normal:
      return 10000;
    case WaitSetting::Slow:
      break;
  }
  return 100000;
}
inline constexpr std::chrono::microseconds kIdlePass{10};
// The wait of a setting: its passes and the one that ends the loop.
constexpr std::chrono::microseconds WaitDuration(WaitSetting setting) {
  return (IdlePasses(setting) + 1) * kIdlePass;
}

// What the story and the player set for the matches: who the opponent is and how long it waits.
struct MatchSettings {
  // The match being played, 1..4, which names the opponent (0 before the first match, or with
  // no computer side); the story sets it as each match begins.
  int stage = 0;
  // The wait before each computer move; the slowest until the player chooses.
  WaitSetting wait = WaitSetting::Slow;
};

}  // namespace pikarin
