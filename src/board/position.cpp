#include "board/position.h"

#include <bit>
#include <cstdint>

namespace pikarin {
namespace {

// Offsets of the eight directions in the flat cell array (x * 11 + y).
constexpr std::array<int, kDirections> kOffsets = [] {
  std::array<int, kDirections> offsets{};
  for (std::size_t d = 0; d < offsets.size(); ++d) {
    offsets[d] = kDirectionSteps[d].dx * Position::kSide + kDirectionSteps[d].dy;
  }
  return offsets;
}();

// Length of the run of `other` pieces from `at` along `offset` that a piece of `own` closes; 0
// when the run is empty or ends on an empty or border cell. The border cells are empty, so the
// walk never leaves the array.
int ClosedRun(const SquareHolds* cells, int at, int offset, SquareHolds own, SquareHolds other) {
  int cell = at + offset;
  int run = 0;
  while (cells[cell] == other) {
    cell += offset;
    ++run;
  }
  return cells[cell] == own ? run : 0;
}

// The scan runs after every move and once per candidate inside the final opponent's search, so
// it works on 64-bit masks: bit (x - 1) * 8 + (y - 1), column after column, which makes
// ascending bit order the list order (by column, then by row).
using Mask = std::uint64_t;

constexpr Mask kRow1 = 0x0101010101010101ULL;
constexpr Mask kRow8 = 0x8080808080808080ULL;

template <int dx, int dy>
constexpr Mask Shift(Mask m) {
  if constexpr (dy == 1) m &= ~kRow8;  // stepping down from row 8 would wrap to the next column
  if constexpr (dy == -1) m &= ~kRow1;
  constexpr int s = dx * 8 + dy;
  if constexpr (s > 0) {
    return m << s;
  } else {
    return m >> -s;
  }
}

// Empty squares from which a run of `other` in the opposite direction ends on `own`.
template <int dx, int dy>
constexpr Mask MovesAlong(Mask own, Mask other, Mask empty) {
  Mask run = Shift<dx, dy>(own) & other;
  for (int k = 0; k < 5; ++k) run |= Shift<dx, dy>(run) & other;
  return Shift<dx, dy>(run) & empty;
}

}  // namespace

MoveList LegalMoves(const Position& position, Side side) {
  const SquareHolds own_piece = PieceOf(side);
  const SquareHolds other_piece = PieceOf(Other(side));
  Mask own = 0;
  Mask other = 0;
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      const SquareHolds cell = position(x, y);
      const int bit = (x - 1) * 8 + (y - 1);
      own |= static_cast<Mask>(cell == own_piece) << bit;
      other |= static_cast<Mask>(cell == other_piece) << bit;
    }
  }
  const Mask empty = ~(own | other);
  Mask moves = MovesAlong<-1, -1>(own, other, empty) | MovesAlong<0, -1>(own, other, empty) |
               MovesAlong<1, -1>(own, other, empty) | MovesAlong<-1, 0>(own, other, empty) |
               MovesAlong<1, 0>(own, other, empty) | MovesAlong<-1, 1>(own, other, empty) |
               MovesAlong<0, 1>(own, other, empty) | MovesAlong<1, 1>(own, other, empty);
  MoveList list;
  while (moves != 0) {
    const int bit = std::countr_zero(moves);
    moves &= moves - 1;
    list.push_back({bit / 8 + 1, bit % 8 + 1});
  }
  return list;
}

Flips FlipsOf(const Position& position, Square square, Side side) {
  const SquareHolds own = PieceOf(side);
  const SquareHolds other = PieceOf(Other(side));
  const int at = square.x * Position::kSide + square.y;
  Flips flips;
  int total = 0;
  for (std::size_t d = 0; d < kOffsets.size(); ++d) {
    const int run = ClosedRun(position.data(), at, kOffsets[d], own, other);
    flips.along[d] = run;
    total += run;
  }
  flips.total = total;
  return flips;
}

void PlayOn(Position& position, Square square, Side side, const Flips& flips) {
  position[square] = PieceOf(side);
  ForEachTurned(square, flips, [&](Square turned) { position[turned] = PieceOf(side); });
}

}  // namespace pikarin
