#pragma once

#include <array>
#include <cstddef>

#include "board/types.h"

namespace pikarin {

// A square of the board: column x and row y, 1..8 each.
struct Square {
  Int x = 0;
  Int y = 0;
  bool operator==(const Square&) const = default;
};

constexpr bool OnBoard(Square square) {
  return square.x >= 1 && square.x <= 8 && square.y >= 1 && square.y <= 8;
}

// The 11 x 11 cells of a position, read and written as cells(x, y). Index 0 and 9 form a border
// of empty cells that stops every walk; only 1..8 x 1..8 is playable.
class Cells {
 public:
  static constexpr int kSide = 11;

  Int& operator()(int x, int y) {
    return cells_[static_cast<std::size_t>(x) * kSide + static_cast<std::size_t>(y)];
  }
  Int operator()(int x, int y) const {
    return cells_[static_cast<std::size_t>(x) * kSide + static_cast<std::size_t>(y)];
  }
  Int& operator[](Square s) { return (*this)(s.x, s.y); }
  Int operator[](Square s) const { return (*this)(s.x, s.y); }
  void Clear() { cells_.fill(kEmpty); }
  const Int* data() const { return cells_.data(); }
  bool operator==(const Cells&) const = default;

 private:
  std::array<Int, std::size_t{kSide} * kSide> cells_{};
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
  std::array<Int, kDirections> along{};
  Int total = 0;

  Int operator[](Direction d) const { return along[static_cast<std::size_t>(d)]; }
  bool operator==(const Flips&) const = default;
};

// The legal squares of a colour: up to the whole board, without allocating, since the final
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

// The squares where `colour` may play, column after column, each from row 1 down: the order
// every opponent reads them in, on which their choice among equals depends.
MoveList LegalMoves(const Cells& cells, Int colour);

// The pieces a move of `colour` on the empty square `square` would turn.
Flips FlipsOf(const Cells& cells, Square square, Int colour);

// Calls visit(turned) for each square a move on `square` turns, direction after direction in
// the order above, nearest first: the order the pieces are turned on screen.
template <class Visit>
void ForEachTurned(Square square, const Flips& flips, Visit visit) {
  for (std::size_t d = 0; d < kDirectionSteps.size(); ++d) {
    for (int k = 1; k <= flips.along[d]; ++k) {
      visit(Square{static_cast<Int>(square.x + k * kDirectionSteps[d].dx),
                   static_cast<Int>(square.y + k * kDirectionSteps[d].dy)});
    }
  }
}

// The position after `colour` plays `square` turning `flips`.
void PlayOn(Cells& cells, Square square, Int colour, const Flips& flips);

}  // namespace pikarin
