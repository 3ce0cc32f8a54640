#pragma once

#include <cstdint>

#include "board/types.h"

namespace pikarin {

// The few values the whole program shares across its windows.
struct GameGlobals {
  // Current opponent 1..4 (0 before the first match); chosen by the story at each match start.
  Int Stage = 0;
  // Idle passes before each computer move (the wait setting).
  std::int32_t WaitCount = 0;
};

}  // namespace pikarin
