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
  explicit Engine(const Position& position) {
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

  // Plays the move of `side` on `square` on the board as a match does: placed, turned, counted.
  void Play(Square square, Side side) {
    const Flips flips = FlipsOf(board.Position(), square, side);
    board.PutPiece(square, side);
    board.TurnPieces(square, side, flips);
    board.CountMove(side, flips);
  }

  // The view, the host and the sound write into one log, so tests see their order.
  RecordingView view;
  RecordingHost host{view.log};
  RecordingSound sound{view.log};
  BoardModel board{view, host};
};

}  // namespace pikarin
