/*
 * Shows the match's board through the BoardView and keeps its Position and PieceCounts in step
 * with what is shown. PutPiece animates one square frame by frame, each frame paced by the Host's
 * AnimationFrame, and TurnPieces repeats it for every turned square in ForEachTurned's order.
 * CountMove brings the counts and their captions up to date for a move. NewBoard and SetPosition
 * replace the whole board at once, without animation.
 */
#include "board/board_model.h"

#include <string>

namespace pikarin {

void BoardModel::PutPiece(Square square, Side side) {
  const int piece = PieceIndex(square.x, square.y);
  // The old picture shrinks into the top-left corner of its image, 32 frames...
  for (int size = kWholePiece; size >= 1; --size) {
    view_->SetPieceSize(piece, size);
    host_->AnimationFrame();
  }
  view_->SetPiecePicture(piece, PictureOf(side));
  view_->SetPieceVisible(piece, true);
  // The position changes between the two halves of the animation, so while the old picture shrinks
  // the position still holds the old content of the square.
  position_[square] = PieceOf(side);
  // ...and the new piece grows out of it in 16, to its whole size.
  for (int size = 0; size < kWholePiece; size += 2) {
    view_->SetPieceSize(piece, size);
    host_->AnimationFrame();
  }
  view_->SetPieceSize(piece, kWholePiece);
}

void BoardModel::TurnPieces(Square square, Side side, const Flips& flips) {
  ForEachTurned(square, flips, [&](Square turned) { PutPiece(turned, side); });
}

void BoardModel::CountMove(Side side, const Flips& flips) {
  // For example, {2, 2} with the hero turning 1 piece gives {4, 1}: the placed piece and the
  // turned one are added, and the turned one is taken from the other side.
  counts_ = counts_.After(side, flips.total);
  ShowCounts();
}

void BoardModel::NewBoard(std::string_view opponent_name) {
  for (int piece = 0; piece < 64; ++piece) {
    view_->SetPiecePicture(piece, PiecePicture::Hint);
    view_->SetPieceVisible(piece, false);
  }
  position_.Clear();
  // The four pictures below use PieceIndex of these squares: (4, 4) gives 3 * 8 + 3 = 27, (5, 4)
  // gives 28, (4, 5) gives 35, (5, 5) gives 36.
  position_(4, 4) = SquareHolds::Opponent;
  position_(5, 4) = SquareHolds::Hero;
  position_(4, 5) = SquareHolds::Hero;
  position_(5, 5) = SquareHolds::Opponent;
  view_->SetPiecePicture(27, PiecePicture::Opponent);
  view_->SetPiecePicture(28, PiecePicture::Hero);
  view_->SetPiecePicture(35, PiecePicture::Hero);
  view_->SetPiecePicture(36, PiecePicture::Opponent);
  for (int piece : {27, 28, 35, 36}) view_->SetPieceVisible(piece, true);
  counts_ = {2, 2};
  ShowCounts();
  view_->SetOpponentNamePlate(opponent_name);
}

void BoardModel::SetPosition(const pikarin::Position& position) {
  position_ = position;
  // The counts start at zero and are recounted from the pieces the loop finds.
  counts_ = {};
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      const SquareHolds holds = position(x, y);
      const int piece = PieceIndex(x, y);
      view_->SetPiecePicture(piece, holds == SquareHolds::Hero       ? PiecePicture::Hero
                                    : holds == SquareHolds::Opponent ? PiecePicture::Opponent
                                                                     : PiecePicture::Hint);
      // Empty squares are given the hint picture but stay hidden.
      view_->SetPieceVisible(piece, holds != SquareHolds::Nothing);
      if (holds == SquareHolds::Hero) ++counts_.hero;
      if (holds == SquareHolds::Opponent) ++counts_.opponent;
    }
  }
  ShowCounts();
}

void BoardModel::ShowCounts() {
  view_->SetScoreCaption(Side::Hero, std::to_string(counts_.hero));
  view_->SetScoreCaption(Side::Opponent, std::to_string(counts_.opponent));
}

}  // namespace pikarin
