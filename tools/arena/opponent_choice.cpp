/*
 * Picks the square a match stage's opponent plays for a side, or formats a look-ahead opponent's
 * ratings of a side's moves as text.
 */
#include "opponent_choice.h"

#include "match/evaluation_log.h"
#include "opponents/look_ahead_opponent.h"
#include "opponents/opponent.h"

namespace pikarin {

Square ChoiceOf(int stage, const Position& position, Side side) {
  const Opponent* opponent = OpponentOfMatch(stage);
  // With no opponent for the stage, or no legal move for the side, the result is a
  // value-initialized Square.
  if (opponent == nullptr || LegalMoves(position, side).empty()) return {};
  return opponent->Choose(position, side).square;
}

std::string EvaluationBlockOf(const Position& position, Side side) {
  return EvaluationBlock(LookAheadOpponent().Rate(position, side));
}

}  // namespace pikarin
