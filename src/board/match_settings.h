#pragma once

#include <cstdint>

#include "board/types.h"

namespace pikarin {

// What the story and the player set for the matches: who the opponent is and how long it waits.
struct MatchSettings {
  // The match being played, 1..4, which names the opponent (0 before the first match, or with
  // no computer side); the story sets it as each match begins.
  Int Stage = 0;
  // The wait before each computer move, in passes of the old idle loop (the wait setting).
  std::int32_t WaitCount = 0;
};

}  // namespace pikarin
