#include "board/board_model.h"

#include <string>

namespace pikarin {

void BoardModel::PutStone(Square square, Int colour) {
  const int piece = PieceIndex(square.x, square.y);
  // The old picture shrinks into the top-left corner of its image, 32 frames...
  for (int size = kWholePiece; size >= 1; --size) {
    view_->SetPieceSize(piece, size);
    host_->AnimationFrame();
  }
  view_->SetPiecePicture(piece, PictureOfColour(colour));
  view_->SetPieceVisible(piece, true);
  cells_[square] = colour;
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

void BoardModel::CountMove(Int colour, const Flips& flips) {
  counts_ = counts_.After(colour, flips.total);
  ShowCounts();
}

void BoardModel::NewBoard(std::string_view opponent_name) {
  for (int piece = 0; piece < 64; ++piece) {
    view_->SetPiecePicture(piece, PiecePicture::Hint);
    view_->SetPieceVisible(piece, false);
  }
  cells_.Clear();
  cells_(4, 4) = kCpu;
  cells_(5, 4) = kPlayer;
  cells_(4, 5) = kPlayer;
  cells_(5, 5) = kCpu;
  view_->SetPiecePicture(27, PiecePicture::Colour2);
  view_->SetPiecePicture(28, PiecePicture::Colour1);
  view_->SetPiecePicture(35, PiecePicture::Colour1);
  view_->SetPiecePicture(36, PiecePicture::Colour2);
  for (int piece : {27, 28, 35, 36}) view_->SetPieceVisible(piece, true);
  counts_ = {2, 2};
  ShowCounts();
  view_->SetEnemyNamePlate(opponent_name);
}

void BoardModel::SetPosition(const Cells& cells) {
  cells_ = cells;
  counts_ = {};
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      const Int cell = cells(x, y);
      const int piece = PieceIndex(x, y);
      view_->SetPiecePicture(piece, cell == kEmpty ? PiecePicture::Hint : PictureOfColour(cell));
      view_->SetPieceVisible(piece, cell != kEmpty);
      if (cell == kPlayer) ++counts_.hero;
      if (cell == kCpu) ++counts_.opponent;
    }
  }
  ShowCounts();
}

void BoardModel::ShowCounts() {
  view_->SetScoreCaption(1, std::to_string(counts_.hero));
  view_->SetScoreCaption(2, std::to_string(counts_.opponent));
}

}  // namespace pikarin
