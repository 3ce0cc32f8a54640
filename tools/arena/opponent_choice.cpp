#include "opponent_choice.h"

namespace pikarin {

std::pair<int, int> ChoiceOf(Int stage, const Cells& position, Int colour) {
  OpponentTable table(position);
  table.board.ScanMoves(colour);
  table.opponents.PlayStage(stage, colour);
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if (position(x, y) == kEmpty && table.board.Board(x, y) != kEmpty) return {x, y};
    }
  }
  return {0, 0};
}

std::string EvaluationBlock(const Cells& position, Int colour) {
  OpponentTable table(position);
  table.opponents.BestMoveMode = true;
  table.board.ScanMoves(colour);
  table.opponents.CpuMove4(colour);
  return table.opponents.EvaluationText;
}

}  // namespace pikarin
