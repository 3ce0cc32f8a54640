#pragma once

#include <random>

#include "board/position.h"

namespace pikarin {

// A game of random legal moves from the opening position, for tests and benchmarks that need
// many positions from real play. The moves are drawn from `rng`, which the caller keeps: games
// made one after another from one seed go on drawing where the last one stopped, so a seed
// stands for the same positions on every run.
class RandomGame {
 public:
  explicit RandomGame(std::mt19937& rng);

  // Plays a random legal move of the side to move, or of the other side when the side to move
  // has to pass. Returns false, and plays nothing, once neither side can move.
  bool PlayMove();

  const Position& position() const { return position_; }
  // The side whose move comes next, unless it has to pass.
  Side to_move() const { return to_move_; }

 private:
  std::mt19937& rng_;
  Position position_;
  Side to_move_ = Side::Hero;
};

}  // namespace pikarin
