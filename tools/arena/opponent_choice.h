#pragma once

#include <string>
#include <utility>

#include "board/board_model.h"
#include "opponents/opponents.h"

namespace pikarin {

// A board in the state a match leaves it (moves shown, match running), with the opponents, on
// no screen, no host time and no sound: for asking what an opponent would do.
struct OpponentTable {
  explicit OpponentTable(const Cells& position) {
    board.Board = position;
    board.ShowMoves = true;
  }
  NullBoardView view;
  InstantHost host;
  SilentSound sound;
  BoardModel board{view, host};
  Opponents opponents{board, sound};
};

// The square that `stage`'s routine plays for `colour` from `position` ({0, 0} if none).
std::pair<int, int> ChoiceOf(Int stage, const Cells& position, Int colour);

// The final opponent's evaluation block for the moves of `colour`, playing nothing.
std::string EvaluationBlock(const Cells& position, Int colour);

}  // namespace pikarin
