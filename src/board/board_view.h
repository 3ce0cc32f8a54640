#pragma once

#include <string_view>

namespace pikarin {

// The size of a whole piece image, in the units of SetPieceSize.
inline constexpr int kWholePiece = 32;

// Which picture a piece image shows: the hint picture (empty squares) or the piece
// picture of colour 1 or 2 as the current match has set them.
enum class PiecePicture { Hint, Colour1, Colour2 };

constexpr PiecePicture PictureOfColour(int colour) {
  return colour == 1 ? PiecePicture::Colour1 : PiecePicture::Colour2;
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
  // The piece count of colour 1 or 2.
  virtual void SetScoreCaption(int colour, std::string_view text) = 0;
  // The opponent's name plate.
  virtual void SetEnemyNamePlate(std::string_view name) = 0;
};

// A view that shows nothing, for searches and tools.
class NullBoardView : public BoardView {
 public:
  void SetPiecePicture(int, PiecePicture) override {}
  void SetPieceVisible(int, bool) override {}
  void SetPieceSize(int, int) override {}
  void SetScoreCaption(int, std::string_view) override {}
  void SetEnemyNamePlate(std::string_view) override {}
};

}  // namespace pikarin
