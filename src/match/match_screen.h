#pragma once

#include <string_view>

#include "board/types.h"

namespace pikarin {

// What the match flow needs of the main window besides the board itself.
class MatchScreen {
 public:
  virtual ~MatchScreen() = default;

  // The turn line: the piece picture of `colour` and its caption.
  virtual void ShowTurn(Int colour, std::string_view caption) = 0;
  // The square cursor, its top-left corner in window pixels.
  virtual void ShowCursorAt(int left, int top) = 0;
  virtual void HideCursor() = 0;
  // The pass notice, which waits below the visible area until it is moved into view.
  virtual void SetPassPictureVisible(bool visible) = 0;
  virtual void MovePassPicture(int top, int left) = 0;
  // The win picture, likewise.
  virtual void SetWinPictureVisible(bool visible) = 0;
  virtual void SetWinPictureTop(int top) = 0;
  virtual void SetWinPictureLeft(int left) = 0;
  // The game-over window, modal; it ends the program itself.
  virtual void ShowGameOver() = 0;
};

}  // namespace pikarin
