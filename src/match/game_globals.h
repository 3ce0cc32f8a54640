#pragma once

#include <array>
#include <cstdint>

#include "board/types.h"

namespace pikarin {

// The few values the whole program shares across its windows.
struct GameGlobals {
  // Current opponent 1..4 (0 before the first match); chosen by the story at each match start.
  Int Stage = 0;
  // PassFlag[c]: colour c has just been made to pass; the turn loop clears it once seen.
  std::array<bool, 3> PassFlag{};
  // Idle passes before each computer move (the wait setting).
  std::int32_t WaitCount = 0;
};

}  // namespace pikarin
