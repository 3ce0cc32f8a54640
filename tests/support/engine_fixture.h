#pragma once

#include <string>
#include <vector>

#include "board/board_model.h"
#include "board/board_text.h"
#include "opponents/opponents.h"
#include "support/recording_view.h"

namespace pikarin {

// Placing sounds land in the same log as the screen calls, so tests see their order.
class RecordingWavePlayer final : public WavePlayer {
 public:
  explicit RecordingWavePlayer(std::vector<std::string>& log) : log_(log) {}
  int PlayWave(std::string_view name, Int mode) override {
    log_.push_back("sound:" + std::string(name) + "/" + std::to_string(mode));
    return 1;
  }

 private:
  std::vector<std::string>& log_;
};

// A board and the opponents, wired to a recording view, set up as during a match.
struct Engine {
  Engine() { board.ShowMoves = kTrue; }
  explicit Engine(const Cells& position) : Engine() { board.Board = position; }

  std::vector<std::pair<int, int>> Candidates(Int colour) {
    board.ScanMoves(colour);
    std::vector<std::pair<int, int>> moves;
    for (int i = 1; i <= board.MoveCount; ++i) {
      moves.emplace_back(board.MoveX[static_cast<std::size_t>(i)],
                         board.MoveY[static_cast<std::size_t>(i)]);
    }
    return moves;
  }

  RecordingView view;
  RecordingWavePlayer sound{view.log};
  BoardModel board{view};
  Opponents opponents{board, sound};
};

}  // namespace pikarin
