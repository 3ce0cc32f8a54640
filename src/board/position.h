#pragma once

#include <array>
#include <cstddef>

#include "board/side.h"

namespace pikarin {

// A square of the board: column x and row y, 1..8 each.
struct Square {
  int x = 0;
  int y = 0;
  bool operator==(const Square&) const = default;
};

constexpr bool OnBoard(Square square) {
  return square.x >= 1 && square.x <= 8 && square.y >= 1 && square.y <= 8;
}

// What every square of the board holds, read and written as position(x, y). It keeps 11 x 11
// cells: index 0 and 9 form a border of empty cells that stops every walk; only 1..8 x 1..8 is
// playable.
class Position {
 public:
  static constexpr int kSide = 11;

  SquareHolds& operator()(int x, int y) {
    return cells_[static_cast<std::size_t>(x) * kSide + static_cast<std::size_t>(y)];
  }
  SquareHolds operator()(int x, int y) const {
    return cells_[static_cast<std::size_t>(x) * kSide + static_cast<std::size_t>(y)];
  }
  SquareHolds& operator[](Square s) { return (*this)(s.x, s.y); }
  SquareHolds operator[](Square s) const { return (*this)(s.x, s.y); }
  void Clear() { cells_.fill(SquareHolds::Nothing); }
  const SquareHolds* data() const { return cells_.data(); }
  bool operator==(const Position&) const = default;

 private:
  std::array<SquareHolds, std::size_t{kSide} * kSide> cells_{};
};

// The eight directions a move turns pieces in, in the order they are always walked.
enum class Direction { UpLeft, Up, UpRight, Left, Right, DownLeft, Down, DownRight };
inline constexpr int kDirections = 8;

struct DirectionStep {
  int dx;
  int dy;
};
inline constexpr std::array<DirectionStep, kDirections> kDirectionSteps = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// The pieces a move turns: how many along each direction, and all of them.
struct Flips {
  std::array<int, kDirections> along{};
  int total = 0;

  int operator[](Direction d) const { return along[static_cast<std::size_t>(d)]; }
  bool operator==(const Flips&) const = default;
};

// The legal squares of a side: up to the whole board, without allocating, since the final
// opponent looks at them once per candidate.
class MoveList {
 public:
  void push_back(Square square) { squares_[static_cast<std::size_t>(size_++)] = square; }
  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Square operator[](int i) const { return squares_[static_cast<std::size_t>(i)]; }
  const Square* begin() const { return squares_.data(); }
  const Square* end() const { return squares_.data() + size_; }

 private:
  std::array<Square, 64> squares_{};
  int size_ = 0;
};

// The squares where `side` may play, column after column, each from row 1 down: the order
// every opponent reads them in, on which their choice among equals depends.
MoveList LegalMoves(const Position& position, Side side);

// The pieces a move of `side` on the empty square `square` would turn.
Flips FlipsOf(const Position& position, Square square, Side side);

// Calls visit(turned) for each square a move on `square` turns, direction after direction in
// the order above, nearest first: the order the pieces are turned on screen.
template <class Visit>
void ForEachTurned(Square square, const Flips& flips, Visit visit) {
  for (std::size_t d = 0; d < kDirectionSteps.size(); ++d) {
    for (int k = 1; k <= flips.along[d]; ++k) {
      visit(Square{square.x + k * kDirectionSteps[d].dx, square.y + k * kDirectionSteps[d].dy});
    }
  }
}

// The position after `side` plays `square` turning `flips`.
void PlayOn(Position& position, Square square, Side side, const Flips& flips);

}  // namespace pikarin
