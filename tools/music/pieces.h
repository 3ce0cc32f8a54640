// The game's four pieces and the files they are written to.
#pragma once

#include <vector>

#include "score.h"

namespace music {

Score titleFanfare();  // title screen, played once
Score matchTheme();    // the first three matches, looped
Score castleTheme();   // the final match, looped
Score endingTheme();   // the ending, looped

struct Piece {
  const char* file;
  Score (*compose)();
};

const std::vector<Piece>& pieces();

}  // namespace music
