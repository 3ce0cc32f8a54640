#include <charconv>
#include <utility>

#include "opponents/opponents.h"
#include "opponents/rating.h"

namespace pikarin {
namespace {

// The final opponent's square values: lower is better. Corners are prized, the squares
// next to them shunned.
constexpr Int kBaseValueRows[8][8] = {
    {-100, 7, 3, 2, 2, 3, 7, -100}, {7, 7, 6, 5, 5, 6, 7, 7},       {3, 6, 3, 4, 4, 3, 6, 3},
    {2, 5, 4, 4, 4, 4, 5, 2},       {2, 5, 4, 4, 4, 4, 5, 2},       {3, 6, 3, 4, 4, 3, 6, 3},
    {7, 7, 6, 5, 5, 6, 7, 7},       {-100, 7, 3, 2, 2, 3, 7, -100},
};

constexpr bool IsCorner(int x, int y) {
  return (x == 1 || x == 8) && (y == 1 || y == 8);
}

class ValueTable {
 public:
  ValueTable() {
    for (int y = 1; y <= 8; ++y) {
      for (int x = 1; x <= 8; ++x) (*this)(x, y) = kBaseValueRows[y - 1][x - 1];
    }
  }
  Int& operator()(int x, int y) { return values_[static_cast<std::size_t>(x * 9 + y)]; }

 private:
  std::array<Int, 81> values_{};
};

void AppendNumber(std::string& text, int value) {
  char digits[8];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, result.ptr);
}

// Rates one candidate (x, y) of `c` on the position before its move, whose pieces turned per
// direction are `d`, by adding to its entry v of the value table.
void RateEdgesAndLines(const Cells& board, int x, int y, Int c, const std::array<Int, 9>& d,
                       Int& v) {
  const Int o = Other(c);
  const bool edge_column = x == 1 || x == 8;
  const bool edge_row = y == 1 || y == 8;

  // Edge gaps: across an empty neighbour along the edge, our piece is good, theirs bad.
  const auto look_beyond_gap = [&](int gx, int gy) {
    const Int cell = board(gx, gy);
    if (cell == c) v = static_cast<Int>(v + 5);
    if (cell == o) v = static_cast<Int>(v - 5);
  };
  if (edge_column) {
    if (y >= 3 && board(x, y - 1) == kEmpty) look_beyond_gap(x, y - 2);
    if (y <= 6 && board(x, y + 1) == kEmpty) look_beyond_gap(x, y + 2);
  }
  if (edge_row) {
    if (x >= 3 && board(x - 1, y) == kEmpty) look_beyond_gap(x - 2, y);
    if (x <= 6 && board(x + 1, y) == kEmpty) look_beyond_gap(x + 2, y);
  }

  // Opponent pieces beyond the turned line: from the square after our closing piece to the
  // end of the line, each of theirs costs 7. The limits are uneven on purpose: a first square
  // on row 8 or column 8 going down or right is not examined.
  const auto count_beyond = [&](int sx, int sy, int step_x, int step_y) {
    for (int px = sx, py = sy; px >= 1 && px <= 8 && py >= 1 && py <= 8;
         px += step_x, py += step_y) {
      if (board(px, py) == o) v = static_cast<Int>(v + 7);
    }
  };
  if (edge_column) {
    if (const int s = y - d[2] - 2; d[2] >= 1 && s >= 1) count_beyond(x, s, 0, -1);
    if (const int s = y + d[7] + 2; d[7] >= 1 && s <= 7) count_beyond(x, s, 0, 1);
  }
  if (edge_row) {
    if (const int s = x - d[4] - 2; d[4] >= 1 && s >= 1) count_beyond(s, y, -1, 0);
    if (const int s = x + d[5] + 2; d[5] >= 1 && s <= 7) count_beyond(s, y, 1, 0);
  }
  const bool diagonals_open = board(2, 2) != kEmpty || board(7, 2) != kEmpty ||
                              board(2, 7) != kEmpty || board(7, 7) != kEmpty;
  if (diagonals_open && x == y) {
    if (const int s = y - d[1] - 2; d[1] >= 1 && s >= 1) count_beyond(s, s, -1, -1);
    if (const int s = y + d[8] + 2; d[8] >= 1 && s <= 7) count_beyond(s, s, 1, 1);
  }
  if (diagonals_open && x + y == 9) {
    if (const int s = y - d[3] - 2; d[3] >= 1 && s >= 1) count_beyond(9 - s, s, 1, -1);
    if (const int s = x - d[6] - 2; d[6] >= 1 && s >= 1) count_beyond(s, 9 - s, -1, 1);
  }

  // Edge sandwiches: a gap between two pieces of one colour along the edge.
  const auto sandwich = [&](Int a, Int b) {
    if (a == o && b == o) v = static_cast<Int>(v - 7);
    if (a == c && b == c) v = static_cast<Int>(v - 20);
  };
  if (edge_column && y >= 3 && y <= 6) sandwich(board(x, y - 1), board(x, y + 1));
  if (edge_row && x >= 3 && x <= 6) sandwich(board(x - 1, y), board(x + 1, y));
}

// Once a corner is ours, its neighbours are safe to take: lower their values.
void FavourNeighboursOfOwnCorners(const Cells& board, Int c, ValueTable& value) {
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
    if (board(corner.x, corner.y) != c) continue;
    for (const auto& n : corner.n) value(n[0], n[1]) = static_cast<Int>(value(n[0], n[1]) - 17);
  }
}

}  // namespace

void Opponents::CpuMove4(Int colour) {
  const Int c = colour;
  const Int o = Other(c);
  ValueTable value;

  // Copy the candidates, yielding as we go; squares outside the board can only appear if a
  // handler rescanned under us, and are dropped rather than walked off the board.
  CandidateList xs{};
  CandidateList ys{};
  const int listed = board_.MoveCount;
  int n = 0;
  for (int i = 1; i <= listed; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const Int x = board_.MoveX[at];
    const Int y = board_.MoveY[at];
    board_.host().Yield();
    board_.host().Yield();
    if (x < 1 || x > 8 || y < 1 || y > 8) continue;
    ++n;
    xs[static_cast<std::size_t>(n)] = x;
    ys[static_cast<std::size_t>(n)] = y;
  }

  const Cells before = board_.Board;
  for (int i = 1; i <= n; ++i) {
    const Int x = xs[static_cast<std::size_t>(i)];
    const Int y = ys[static_cast<std::size_t>(i)];
    Int& v = value(x, y);

    board_.ShowMoves = false;
    board_.CountFlips(x, y, c);
    const std::array<Int, 9> d = board_.FlipCount;
    board_.Board(x, y) = c;
    board_.FlipStones(x, y, c);
    board_.ScanMoves(o);
    if (board_.MoveCount == 0) {
      v = static_cast<Int>(v - 200);  // they would have to pass
    } else {
      for (int r = 1; r <= board_.MoveCount; ++r) {
        const auto at = static_cast<std::size_t>(r);
        if (IsCorner(board_.MoveX[at], board_.MoveY[at])) v = static_cast<Int>(v + 200);
      }
    }
    board_.Board = before;

    RateEdgesAndLines(before, x, y, c, d, v);
    FavourNeighboursOfOwnCorners(before, c, value);
  }
  board_.ShowMoves = true;

  // Lowest value first; among equals the later candidate (<=).
  for (int p = 1; p <= n - 1; ++p) {
    int best = p;
    for (int q = p + 1; q <= n; ++q) {
      const auto at_q = static_cast<std::size_t>(q);
      const auto at_best = static_cast<std::size_t>(best);
      if (value(xs[at_q], ys[at_q]) <= value(xs[at_best], ys[at_best])) best = q;
    }
    std::swap(xs[static_cast<std::size_t>(p)], xs[static_cast<std::size_t>(best)]);
    std::swap(ys[static_cast<std::size_t>(p)], ys[static_cast<std::size_t>(best)]);
  }

  // The block, newest first: an empty line, the separator, then "(x,y) 値v" per candidate.
  std::string block = "\r---------------\r";
  for (int p = 1; p <= n; ++p) {
    const Int x = xs[static_cast<std::size_t>(p)];
    const Int y = ys[static_cast<std::size_t>(p)];
    block += '(';
    AppendNumber(block, x);
    block += ',';
    AppendNumber(block, y);
    block += ") 値";
    AppendNumber(block, value(x, y));
    block += '\r';
  }
  EvaluationText.insert(0, block);
  if (OnEvaluationWritten) OnEvaluationWritten();

  if (BestMoveMode || n == 0) return;
  PlayChosen(xs[1], ys[1], c);
}

}  // namespace pikarin
