#include "opponent_choice.h"

#include "match/evaluation_log.h"
#include "opponents/look_ahead_opponent.h"
#include "opponents/opponent.h"

namespace pikarin {

Square ChoiceOf(Int stage, const Cells& position, Int colour) {
  const Opponent* opponent = OpponentOfMatch(stage);
  if (opponent == nullptr || LegalMoves(position, colour).empty()) return {};
  return opponent->Choose(position, colour).square;
}

std::string EvaluationBlockOf(const Cells& position, Int colour) {
  return EvaluationBlock(LookAheadOpponent().Rate(position, colour));
}

}  // namespace pikarin
