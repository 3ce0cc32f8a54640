#pragma once

#include <string_view>

#include "board/position.h"

namespace pikarin {

// What the match flow needs of the main window besides the board itself.
class MatchScreen {
 public:
  virtual ~MatchScreen() = default;

  // The turn line: the piece picture of `side` and its caption.
  virtual void ShowTurn(Side side, std::string_view caption) = 0;
  // The square cursor, on `square`.
  virtual void ShowCursorOn(Square square) = 0;
  virtual void HideCursor() = 0;
  // The pass notice: shown where it waits, below the visible area, then moved into view, then
  // hidden again.
  virtual void ShowPassNoticeOutOfView() = 0;
  virtual void MovePassNoticeIntoView() = 0;
  virtual void HidePassNotice() = 0;
  // The win picture, over the board.
  virtual void ShowWinPicture() = 0;
  virtual void HideWinPicture() = 0;
  // The game-over window, modal; it ends the program itself.
  virtual void ShowGameOver() = 0;
};

}  // namespace pikarin
