// The game's four pieces and the files they are written to.
#pragma once

#include <vector>

#include "score.h"

namespace pikarin::music {

Score titleFanfare();  // title screen, played once
Score matchTheme();    // the first three matches, looped
Score castleTheme();   // the final match, looped
Score endingTheme();   // the ending, looped

struct Piece {
  const char* file;  // the Standard MIDI File
  Score (*compose)();
  bool loops;  // played over and over, so its recording must join its end to its beginning
};

const std::vector<Piece>& pieces();

}  // namespace pikarin::music
