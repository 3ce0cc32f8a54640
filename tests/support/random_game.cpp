/*
 * Plays random legal moves from the four-piece centre opening, handing the turn over after each
 * move and letting the other side play when one has to pass.
 */
#include "support/random_game.h"

#include "board/board_text.h"

namespace pikarin {

RandomGame::RandomGame(std::mt19937& rng)
    : rng_(rng),
      position_(PositionFromRows({"........", "........", "........", "...21...", "...12...",
                                  "........", "........", "........"})) {}

bool RandomGame::PlayMove() {
  MoveList moves = LegalMoves(position_, to_move_);
  // The side to move has no move, so the other side plays instead; if it has none either, the game
  // is over and nothing changes.
  if (moves.empty()) {
    moves = LegalMoves(position_, Other(to_move_));
    if (moves.empty()) return false;
    to_move_ = Other(to_move_);
  }
  // Another way of drawing would change every position a seed stands for.
  const Square square = moves[std::uniform_int_distribution<int>(0, moves.size() - 1)(rng_)];
  PlayOn(position_, square, to_move_, FlipsOf(position_, square, to_move_));
  to_move_ = Other(to_move_);
  return true;
}

}  // namespace pikarin
