#pragma once

#include <cstdint>
#include <vector>

#include "board/position.h"

namespace pikarin {

// A legal square with the value an opponent gave it. The final opponent sums its values in 16
// bits, as it always has, and the evaluation window shows them as they are.
struct RatedSquare {
  Square square;
  std::int16_t value = 0;
  bool operator==(const RatedSquare&) const = default;
};

// What an opponent plays, and for the one that reads the whole board, how it rated every move
// (best first: the evaluation window shows them so).
struct Choice {
  Square square;
  std::vector<RatedSquare> ratings;
};

// A computer opponent: given a position and its side, it chooses a square. It plays nothing
// itself; the match plays what it chose.
class Opponent {
 public:
  virtual ~Opponent() = default;

  // The move of `side` on `position`, which has at least one legal move.
  virtual Choice Choose(const Position& position, Side side) const = 0;
};

// The opponent of a match of the story (1..4, weakest first); nullptr for any other number.
const Opponent* OpponentOfMatch(int match);

}  // namespace pikarin
