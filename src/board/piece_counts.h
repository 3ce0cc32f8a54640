#pragma once

#include "board/types.h"

namespace pikarin {

// Both sides' piece counts.
struct PieceCounts {
  int hero = 0;
  int opponent = 0;

  // The counts after `colour` plays a move that turns `turned` pieces: its piece and the turned
  // ones are its own.
  constexpr PieceCounts After(Int colour, int turned) const {
    const int mover = (colour == kPlayer ? hero : opponent) + turned + 1;
    const int other = (colour == kPlayer ? opponent : hero) - turned;
    return colour == kPlayer ? PieceCounts{mover, other} : PieceCounts{other, mover};
  }
  constexpr int Of(Int colour) const { return colour == kPlayer ? hero : opponent; }
  bool operator==(const PieceCounts&) const = default;
};

}  // namespace pikarin
