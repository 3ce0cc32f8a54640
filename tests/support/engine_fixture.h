#pragma once

#include <string>
#include <vector>

#include "board/board_model.h"
#include "board/board_text.h"
#include "opponents/opponents.h"
#include "support/recording_host.h"
#include "support/recording_sound.h"
#include "support/recording_view.h"

namespace pikarin {

// A board and the opponents, wired to a recording view, host and sound, set up as during a
// match.
struct Engine {
  Engine() { board.ShowMoves = true; }
  explicit Engine(const Cells& position) : Engine() { board.Board = position; }

  // Forgets what was logged and counted so far.
  void ClearLog() {
    view.log.clear();
    host.frames = host.yields = host.idle_passes = host.ends = 0;
    host.sleeps.clear();
  }

  std::vector<std::pair<int, int>> Candidates(Int colour) {
    board.ScanMoves(colour);
    std::vector<std::pair<int, int>> moves;
    for (int i = 1; i <= board.MoveCount; ++i) {
      moves.emplace_back(board.MoveX[static_cast<std::size_t>(i)],
                         board.MoveY[static_cast<std::size_t>(i)]);
    }
    return moves;
  }

  // The view, the host and the sound write into one log, so tests see their order.
  RecordingView view;
  RecordingHost host{view.log};
  RecordingSound sound{view.log};
  BoardModel board{view, host};
  Opponents opponents{board, sound};
};

}  // namespace pikarin
