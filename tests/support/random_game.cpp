#include "support/random_game.h"

#include "board/board_text.h"

namespace pikarin {

RandomGame::RandomGame(std::mt19937& rng)
    : rng_(rng),
      position_(PositionFromRows({"........", "........", "........", "...21...", "...12...",
                                  "........", "........", "........"})) {}

bool RandomGame::PlayMove() {
  MoveList moves = LegalMoves(position_, turn_);
  if (moves.empty()) {
    moves = LegalMoves(position_, Other(turn_));
    if (moves.empty()) return false;
    turn_ = Other(turn_);
  }
  // Another way of drawing would change every position a seed stands for.
  const Square square = moves[std::uniform_int_distribution<int>(0, moves.size() - 1)(rng_)];
  PlayOn(position_, square, turn_, FlipsOf(position_, square, turn_));
  turn_ = Other(turn_);
  return true;
}

}  // namespace pikarin
