#include "opponents/look_ahead_opponent.h"

#include <cstdint>
#include <utility>

namespace pikarin {
namespace {

// The values are summed in 16 bits: that is this opponent's rule, and its choices keep to it.
using Value = std::int16_t;

// The final opponent's square values: lower is better. Corners are prized, the squares
// next to them shunned.
constexpr Value kBaseValueRows[8][8] = {
    {-100, 7, 3, 2, 2, 3, 7, -100}, {7, 7, 6, 5, 5, 6, 7, 7},       {3, 6, 3, 4, 4, 3, 6, 3},
    {2, 5, 4, 4, 4, 4, 5, 2},       {2, 5, 4, 4, 4, 4, 5, 2},       {3, 6, 3, 4, 4, 3, 6, 3},
    {7, 7, 6, 5, 5, 6, 7, 7},       {-100, 7, 3, 2, 2, 3, 7, -100},
};

constexpr bool IsCorner(Square s) {
  return (s.x == 1 || s.x == 8) && (s.y == 1 || s.y == 8);
}

class ValueTable {
 public:
  ValueTable() {
    for (int y = 1; y <= 8; ++y) {
      for (int x = 1; x <= 8; ++x) (*this)(x, y) = kBaseValueRows[y - 1][x - 1];
    }
  }
  Value& operator()(int x, int y) {
    return values_[static_cast<std::size_t>(x) * 9 + static_cast<std::size_t>(y)];
  }
  Value& operator[](Square s) { return (*this)(s.x, s.y); }

 private:
  std::array<Value, 81> values_{};
};

// Rates one candidate (x, y) of `side` on the position before its move, whose pieces turned per
// direction are `flips`, by adding to its entry v of the value table.
void RateEdgesAndLines(const Position& position, Square square, Side side, const Flips& flips,
                       Value& v) {
  const int x = square.x;
  const int y = square.y;
  const SquareHolds mine = PieceOf(side);
  const SquareHolds theirs = PieceOf(Other(side));
  using enum Direction;
  const bool edge_column = x == 1 || x == 8;
  const bool edge_row = y == 1 || y == 8;

  // Edge gaps: across an empty neighbour along the edge, our piece is good, theirs bad.
  const auto look_beyond_gap = [&](int gx, int gy) {
    const SquareHolds cell = position(gx, gy);
    if (cell == mine) v = static_cast<Value>(v + 5);
    if (cell == theirs) v = static_cast<Value>(v - 5);
  };
  if (edge_column) {
    if (y >= 3 && position(x, y - 1) == SquareHolds::Nothing) look_beyond_gap(x, y - 2);
    if (y <= 6 && position(x, y + 1) == SquareHolds::Nothing) look_beyond_gap(x, y + 2);
  }
  if (edge_row) {
    if (x >= 3 && position(x - 1, y) == SquareHolds::Nothing) look_beyond_gap(x - 2, y);
    if (x <= 6 && position(x + 1, y) == SquareHolds::Nothing) look_beyond_gap(x + 2, y);
  }

  // Opponent pieces beyond the turned line: from the square after our closing piece to the
  // end of the line, each of theirs costs 7. The limits are uneven on purpose: a first square
  // on row 8 or column 8 going down or right is not examined.
  const auto count_beyond = [&](int sx, int sy, int step_x, int step_y) {
    for (int px = sx, py = sy; px >= 1 && px <= 8 && py >= 1 && py <= 8;
         px += step_x, py += step_y) {
      if (position(px, py) == theirs) v = static_cast<Value>(v + 7);
    }
  };
  if (edge_column) {
    if (const int s = y - flips[Up] - 2; flips[Up] >= 1 && s >= 1) count_beyond(x, s, 0, -1);
    if (const int s = y + flips[Down] + 2; flips[Down] >= 1 && s <= 7) count_beyond(x, s, 0, 1);
  }
  if (edge_row) {
    if (const int s = x - flips[Left] - 2; flips[Left] >= 1 && s >= 1) count_beyond(s, y, -1, 0);
    if (const int s = x + flips[Right] + 2; flips[Right] >= 1 && s <= 7) count_beyond(s, y, 1, 0);
  }
  const bool diagonals_open =
      position(2, 2) != SquareHolds::Nothing || position(7, 2) != SquareHolds::Nothing ||
      position(2, 7) != SquareHolds::Nothing || position(7, 7) != SquareHolds::Nothing;
  if (diagonals_open && x == y) {
    if (const int s = y - flips[UpLeft] - 2; flips[UpLeft] >= 1 && s >= 1)
      count_beyond(s, s, -1, -1);
    if (const int s = y + flips[DownRight] + 2; flips[DownRight] >= 1 && s <= 7)
      count_beyond(s, s, 1, 1);
  }
  if (diagonals_open && x + y == 9) {
    if (const int s = y - flips[UpRight] - 2; flips[UpRight] >= 1 && s >= 1)
      count_beyond(9 - s, s, 1, -1);
    if (const int s = x - flips[DownLeft] - 2; flips[DownLeft] >= 1 && s >= 1)
      count_beyond(s, 9 - s, -1, 1);
  }

  // Edge sandwiches: a gap between two pieces of one colour along the edge.
  const auto sandwich = [&](SquareHolds a, SquareHolds b) {
    if (a == theirs && b == theirs) v = static_cast<Value>(v - 7);
    if (a == mine && b == mine) v = static_cast<Value>(v - 20);
  };
  if (edge_column && y >= 3 && y <= 6) sandwich(position(x, y - 1), position(x, y + 1));
  if (edge_row && x >= 3 && x <= 6) sandwich(position(x - 1, y), position(x + 1, y));
}

// Once a corner is ours, its neighbours are safe to take: lower their values, by 17 for every
// move rated. That it grows with the number of moves is how this opponent has always weighed
// them, and its choices depend on it.
void FavourNeighboursOfOwnCorners(const Position& position, Side side, int moves_rated,
                                  ValueTable& value) {
  struct Corner {
    int x, y;
    int n[3][2];
  };
  static constexpr Corner kCorners[4] = {
      {1, 1, {{1, 2}, {2, 1}, {2, 2}}},
      {8, 1, {{7, 1}, {8, 2}, {7, 2}}},
      {1, 8, {{1, 7}, {2, 7}, {2, 8}}},
      {8, 8, {{7, 7}, {7, 8}, {8, 7}}},
  };
  for (const Corner& corner : kCorners) {
    if (position(corner.x, corner.y) != PieceOf(side)) continue;
    for (const auto& n : corner.n) {
      value(n[0], n[1]) = static_cast<Value>(value(n[0], n[1]) - 17 * moves_rated);
    }
  }
}

// Best first: the lowest value, and among equals the later in the list. The order of the rest
// is that of a selection sort that swaps, which the evaluation window has always shown.
void OrderBestFirst(std::vector<RatedSquare>& rated) {
  const int n = static_cast<int>(rated.size());
  for (int p = 0; p < n - 1; ++p) {
    int best = p;
    for (int q = p + 1; q < n; ++q) {
      if (rated[static_cast<std::size_t>(q)].value <= rated[static_cast<std::size_t>(best)].value) {
        best = q;
      }
    }
    std::swap(rated[static_cast<std::size_t>(p)], rated[static_cast<std::size_t>(best)]);
  }
}

}  // namespace

std::vector<RatedSquare> LookAheadOpponent::Rate(const Position& position, Side side) const {
  const MoveList moves = LegalMoves(position, side);
  ValueTable value;
  for (const Square square : moves) {
    Value& v = value[square];
    const Flips flips = FlipsOf(position, square, side);
    Position after = position;
    PlayOn(after, square, side, flips);
    const MoveList replies = LegalMoves(after, Other(side));
    if (replies.empty()) {
      v = static_cast<Value>(v - 200);  // they would have to pass
    } else {
      for (const Square reply : replies) {
        if (IsCorner(reply)) v = static_cast<Value>(v + 200);
      }
    }
    RateEdgesAndLines(position, square, side, flips, v);
  }
  FavourNeighboursOfOwnCorners(position, side, moves.size(), value);

  std::vector<RatedSquare> rated;
  rated.reserve(static_cast<std::size_t>(moves.size()));
  for (const Square square : moves) rated.push_back({square, value[square]});
  OrderBestFirst(rated);
  return rated;
}

Choice LookAheadOpponent::Choose(const Position& position, Side side) const {
  std::vector<RatedSquare> ratings = Rate(position, side);
  const Square best = ratings.empty() ? Square{} : ratings.front().square;
  return {best, std::move(ratings)};
}

}  // namespace pikarin
