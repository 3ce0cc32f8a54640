#pragma once

#include <string_view>

#include "board/side.h"

namespace pikarin {

// Index of the piece image of square (x, y): 0 top-left, 7 top-right, 56 bottom-left.
constexpr int PieceIndex(int x, int y) {
  return (y - 1) * 8 + (x - 1);
}

// The size of a whole piece image, in the units of SetPieceSize.
inline constexpr int kWholePiece = 32;

// Which picture a piece image shows: the hint picture (empty squares) or a side's piece
// picture, as the current match has set them.
enum class PiecePicture { Hint, Hero, Opponent };

constexpr PiecePicture PictureOf(Side side) {
  return side == Side::Hero ? PiecePicture::Hero : PiecePicture::Opponent;
}

// What the rules need of the screen: the 64 piece images, the two piece counts and the
// opponent's name plate. The main window implements it; tests record it; the command-line
// tools ignore it.
class BoardView {
 public:
  virtual ~BoardView() = default;

  virtual void SetPiecePicture(int piece, PiecePicture picture) = 0;
  virtual void SetPieceVisible(int piece, bool visible) = 0;
  // The piece image's size from its top-left corner, in 32nds of its full size (32: whole).
  virtual void SetPieceSize(int piece, int size) = 0;
  // A side's piece count.
  virtual void SetScoreCaption(Side side, std::string_view text) = 0;
  // The opponent's name plate.
  virtual void SetOpponentNamePlate(std::string_view name) = 0;
};

// A view that shows nothing, for searches and tools.
class NullBoardView : public BoardView {
 public:
  void SetPiecePicture(int, PiecePicture) override {}
  void SetPieceVisible(int, bool) override {}
  void SetPieceSize(int, int) override {}
  void SetScoreCaption(Side, std::string_view) override {}
  void SetOpponentNamePlate(std::string_view) override {}
};

}  // namespace pikarin
