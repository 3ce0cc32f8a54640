#pragma once

#include <string_view>

#include "board/types.h"

namespace pikarin {

// What the match flow needs of the main window besides the board itself.
class MatchScreen {
 public:
  virtual ~MatchScreen() = default;

  // The turn line: Image3 takes the piece picture of `colour`, Label9 the caption.
  virtual void ShowTurn(Int colour, std::string_view caption) = 0;
  // The square cursor, its top-left corner in window pixels.
  virtual void ShowCursorAt(int left, int top) = 0;
  virtual void HideCursor() = 0;
  // Image23, the pass notice, and Image24, the win picture (positions in window pixels).
  virtual void SetPassPictureVisible(bool visible) = 0;
  virtual void MovePassPicture(int top, int left) = 0;
  virtual void SetWinPictureVisible(bool visible) = 0;
  virtual void SetWinPictureTop(int top) = 0;
  virtual void SetWinPictureLeft(int left) = 0;
  // The game-over window, modal; it ends the program itself.
  virtual void ShowGameOver() = 0;
  // The story caption's click action: runs the next story step.
  virtual void RunStoryAction() = 0;
};

}  // namespace pikarin
