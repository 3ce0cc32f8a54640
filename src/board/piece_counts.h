#pragma once

#include "board/side.h"

namespace pikarin {

// Both sides' piece counts.
struct PieceCounts {
  int hero = 0;
  int opponent = 0;

  // The counts after `side` plays a move that turns `turned` pieces: its piece and the turned
  // ones are its own.
  constexpr PieceCounts After(Side side, int turned) const {
    const int mover = Of(side) + turned + 1;
    const int other = Of(Other(side)) - turned;
    return side == Side::Hero ? PieceCounts{mover, other} : PieceCounts{other, mover};
  }
  constexpr int Of(Side side) const { return side == Side::Hero ? hero : opponent; }
  bool operator==(const PieceCounts&) const = default;
};

}  // namespace pikarin
