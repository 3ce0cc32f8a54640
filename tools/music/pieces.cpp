/*
 * Lists the four pieces in a fixed order, each with its file name, its composing function and
 * whether it loops.
 */
#include "pieces.h"

namespace pikarin::music {

const std::vector<Piece>& pieces() {
  static const std::vector<Piece> all{{"msensei.mid", &titleFanfare, false},
                                      {"spain.mid", &matchTheme, true},
                                      {"hajou.mid", &castleTheme, true},
                                      {"daremo.mid", &endingTheme, true}};
  return all;
}

}  // namespace pikarin::music
