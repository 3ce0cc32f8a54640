#include "board/board_model.h"

#include <string>

namespace pikarin {

void BoardModel::PutStone(Square square, Int colour) {
  if (MatchOver) return;
  const int piece = PieceIndex(square.x, square.y);
  // The old picture shrinks into the top-left corner of its image, 32 frames...
  for (int size = kWholePiece; size >= 1; --size) {
    view_->SetPieceSize(piece, size);
    host_->AnimationFrame();
  }
  view_->SetPiecePicture(piece, PictureOfColour(colour));
  view_->SetPieceVisible(piece, true);
  Board[square] = colour;
  // ...and the new colour grows out of it in 16, to its whole size.
  for (int size = 0; size < kWholePiece; size += 2) {
    view_->SetPieceSize(piece, size);
    host_->AnimationFrame();
  }
  view_->SetPieceSize(piece, kWholePiece);
}

void BoardModel::TurnPieces(Square square, Int colour, const Flips& flips) {
  ForEachTurned(square, flips, [&](Square turned) { PutStone(turned, colour); });
}

void BoardModel::UpdateScore(Int colour, const Flips& flips) {
  const auto mover = static_cast<std::size_t>(colour);
  const auto other = static_cast<std::size_t>(Other(colour));
  Score[mover] = static_cast<Int>(Score[mover] + flips.total + 1);
  Score[other] = static_cast<Int>(Score[other] - flips.total);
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
