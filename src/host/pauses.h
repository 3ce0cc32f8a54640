#pragma once

#include <cstdint>

namespace pikarin {

// The game's own pauses, in milliseconds (Host::Sleep): what the player is given time to see
// before play goes on. Input waits during each.
inline constexpr std::int32_t kPassNoticeWaitsMs = 500;     // the pass notice, out of view
inline constexpr std::int32_t kPassNoticeShownMs = 1000;    // the pass notice, with its jingle
inline constexpr std::int32_t kWinPictureMs = 2000;         // a won match's picture
inline constexpr std::int32_t kAfterMatchMs = 2000;         // the decided board, before the story
inline constexpr std::int32_t kFightPictureGrowsMs = 100;   // each of the fight picture's sizes
inline constexpr std::int32_t kFightPictureWholeMs = 1000;  // the whole fight picture, its sound

}  // namespace pikarin
