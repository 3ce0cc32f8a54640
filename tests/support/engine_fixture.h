#pragma once

#include <string>
#include <vector>

#include "board/board_model.h"
#include "board/board_text.h"
#include "support/recording_host.h"
#include "support/recording_sound.h"
#include "support/recording_view.h"

namespace pikarin {

// The board of a match, wired to a recording view, host and sound.
struct Engine {
  Engine() = default;
  explicit Engine(const Cells& position) {
    board.SetPosition(position);
    ClearLog();
  }

  // Forgets what was logged and counted so far.
  void ClearLog() {
    view.log.clear();
    host.frames = host.yields = host.ends = 0;
    host.waits.clear();
    host.sleeps.clear();
  }

  // Plays the move of `colour` on `square` on the board as a match does: placed, turned, counted.
  void Play(Square square, Int colour) {
    const Flips flips = FlipsOf(board.Position(), square, colour);
    board.PutStone(square, colour);
    board.TurnPieces(square, colour, flips);
    board.CountMove(colour, flips);
  }

  // The view, the host and the sound write into one log, so tests see their order.
  RecordingView view;
  RecordingHost host{view.log};
  RecordingSound sound{view.log};
  BoardModel board{view, host};
};

}  // namespace pikarin
