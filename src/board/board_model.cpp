#include "board/board_model.h"

#include <bit>
#include <cstdint>
#include <string>

namespace pikarin {
namespace {

// Offsets of the eight directions in the flat cell array (x * 11 + y).
constexpr int Step(int d) {
  return kDx[d] * Cells::kSide + kDy[d];
}
constexpr int kStep[9] = {0,       Step(1), Step(2), Step(3), Step(4),
                          Step(5), Step(6), Step(7), Step(8)};

// Length of the run of `other` pieces from `at` in direction `d` that a piece of `own`
// closes; 0 when the run is empty or ends on an empty or border cell. The border cells are
// empty, so the walk never leaves the array.
inline int ClosedRun(const Int* cells, int at, int d, Int own, Int other) {
  int k = 1;
  int cell = at + kStep[d];
  if (cells[cell] != other) return 0;
  do {
    cell += kStep[d];
    ++k;
  } while (cells[cell] == other);
  return cells[cell] == own ? k - 1 : 0;
}

}  // namespace

// The scan runs after every move and once per candidate inside the final opponent's search,
// so it works on 64-bit masks: bit (x - 1) * 8 + (y - 1), column after column, which makes
// ascending bit order the list order (by column, then by row).
namespace {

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

void BoardModel::ScanMoves(Int colour) {
  for (int i = 1; i <= kClearedEntries; ++i) {
    MoveX[static_cast<std::size_t>(i)] = 0;
    MoveY[static_cast<std::size_t>(i)] = 0;
  }
  const Int other_colour = Other(colour);
  Mask own = 0;
  Mask other = 0;
  const Int* cells = Board.data();
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      const Int cell = cells[x * Cells::kSide + y];
      const int bit = (x - 1) * 8 + (y - 1);
      own |= static_cast<Mask>(cell == colour) << bit;
      other |= static_cast<Mask>(cell == other_colour) << bit;
    }
  }
  const Mask empty = ~(own | other);
  Mask moves = MovesAlong<-1, -1>(own, other, empty) | MovesAlong<0, -1>(own, other, empty) |
               MovesAlong<1, -1>(own, other, empty) | MovesAlong<-1, 0>(own, other, empty) |
               MovesAlong<1, 0>(own, other, empty) | MovesAlong<-1, 1>(own, other, empty) |
               MovesAlong<0, 1>(own, other, empty) | MovesAlong<1, 1>(own, other, empty);
  int count = 0;
  while (moves != 0) {
    const int bit = std::countr_zero(moves);
    moves &= moves - 1;
    ++count;
    MoveX[static_cast<std::size_t>(count)] = static_cast<Int>(bit / 8 + 1);
    MoveY[static_cast<std::size_t>(count)] = static_cast<Int>(bit % 8 + 1);
  }
  MoveCount = static_cast<Int>(count);
}

void BoardModel::CountFlips(Int x, Int y, Int colour) {
  if (MatchOver) return;
  const Int other = Other(colour);
  const Int* cells = Board.data();
  const int at = x * Cells::kSide + y;
  int total = 0;
  for (int d = 1; d <= 8; ++d) {
    const int run = ClosedRun(cells, at, d, colour, other);
    FlipCount[static_cast<std::size_t>(d)] = static_cast<Int>(run);
    total += run;
  }
  FlipCount[0] = static_cast<Int>(total);
}

void BoardModel::PutStone(Int x, Int y, Int colour) {
  if (MatchOver) return;
  if (!ShowMoves) {
    Board(x, y) = colour;
    return;
  }
  const int piece = PieceIndex(x, y);
  // The old picture shrinks into the top-left corner of its image...
  for (int n = 128; n >= 4; n -= 4) {
    view_->SetPieceWidth(piece, n / 4);
    view_->SetPieceHeight(piece, n / 4);
    host_->AnimationFrame();
  }
  view_->SetPiecePicture(piece, PictureOfColour(colour));
  view_->SetPieceVisible(piece, true);
  Board(x, y) = colour;
  // ...and the new colour grows out of it.
  for (int n = 1; n <= 61; n += 4) {
    view_->SetPieceWidth(piece, n / 2);
    view_->SetPieceHeight(piece, n / 2);
    host_->AnimationFrame();
  }
  view_->SetPieceWidth(piece, 32);
  view_->SetPieceHeight(piece, 32);
}

void BoardModel::FlipStones(Int x, Int y, Int colour) {
  for (int d = 1; d <= 8; ++d) {
    const int count = FlipCount[static_cast<std::size_t>(d)];
    for (int k = 1; k <= count; ++k) {
      PutStone(static_cast<Int>(x + k * kDx[d]), static_cast<Int>(y + k * kDy[d]), colour);
    }
  }
  if (ShowMoves && !MatchOver) view_->MovePlayed(x, y, colour, FlipCount[0]);
}

void BoardModel::UpdateScore(Int colour) {
  const auto mover = static_cast<std::size_t>(colour);
  const auto other = static_cast<std::size_t>(Other(colour));
  Score[mover] = static_cast<Int>(Score[mover] + FlipCount[0] + 1);
  Score[other] = static_cast<Int>(Score[other] - FlipCount[0]);
  Score[0] = static_cast<Int>(Score[2] + Score[1]);
  ShowScores();
}

void BoardModel::NewBoard() {
  for (int piece = 0; piece < 64; ++piece) {
    view_->SetPiecePicture(piece, PiecePicture::Hint);
    view_->SetPieceVisible(piece, false);
  }
  Board.Clear();
  Board(4, 4) = kCpu;
  Board(5, 4) = kPlayer;
  Board(4, 5) = kPlayer;
  Board(5, 5) = kCpu;
  view_->SetPiecePicture(27, PiecePicture::Colour2);
  view_->SetPiecePicture(28, PiecePicture::Colour1);
  view_->SetPiecePicture(35, PiecePicture::Colour1);
  view_->SetPiecePicture(36, PiecePicture::Colour2);
  for (int piece : {27, 28, 35, 36}) view_->SetPieceVisible(piece, true);
  Score[1] = 2;
  Score[2] = 2;
  ShowScores();
  Turn = kPlayer;
  Busy = false;
  view_->SetEnemyNamePlate(EnemyName);
}

void BoardModel::ShowScores() {
  view_->SetScoreCaption(1, std::to_string(Score[1]));
  view_->SetScoreCaption(2, std::to_string(Score[2]));
}

}  // namespace pikarin
