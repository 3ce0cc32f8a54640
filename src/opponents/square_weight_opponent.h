#pragma once

#include <vector>

#include "opponents/opponent.h"

namespace pikarin {

// The weight of a square to the first three opponents: corners 10, their edge neighbours 1,
// other edge squares 4; on the second ring the corners' diagonal neighbours 1 and the rest 2;
// the centre 3.
int SquareWeight(Square square);

// A legal square and the pieces a move there turns.
struct Candidate {
  Square square;
  int turned = 0;
};

// The candidate rated highest as `square_factor` x the weight of its square + the pieces it
// turns. Among equal ratings the later candidate wins: these opponents have always picked so,
// and which square that is decides many of their games.
Square BestRated(const std::vector<Candidate>& candidates, int square_factor);

// Rates each legal move as `square_factor` x the weight of its square + the pieces it turns, and
// plays the best. With a factor of 0 it simply turns the most pieces; with 10 or 100 the square
// nearly always decides.
class SquareWeightOpponent final : public Opponent {
 public:
  explicit SquareWeightOpponent(int square_factor) : square_factor_(square_factor) {}

  Choice Choose(const Position& position, Side side) const override;

 private:
  int square_factor_;
};

}  // namespace pikarin
