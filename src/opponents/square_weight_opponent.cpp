/*
 * Rates the legal moves of the first three opponents as factor x square weight + pieces turned and
 * returns the top square. Choose builds the candidate list and BestRated scans it once.
 */
#include "opponents/square_weight_opponent.h"

namespace pikarin {
namespace {

constexpr int kWeightRows[8][8] = {
    {10, 1, 4, 4, 4, 4, 1, 10}, {1, 1, 2, 2, 2, 2, 1, 1},   {4, 2, 3, 3, 3, 3, 2, 4},
    {4, 2, 3, 3, 3, 3, 2, 4},   {4, 2, 3, 3, 3, 3, 2, 4},   {4, 2, 3, 3, 3, 3, 2, 4},
    {1, 1, 2, 2, 2, 2, 1, 1},   {10, 1, 4, 4, 4, 4, 1, 10},
};

}  // namespace

int SquareWeight(Square square) {
  // The table is stored row by row, so y picks the row; squares run 1..8, and (1, 1) gives 10.
  return kWeightRows[square.y - 1][square.x - 1];
}

Square BestRated(const std::vector<Candidate>& candidates, int square_factor) {
  Square best{};
  int best_rating = 0;
  bool first = true;
  for (const Candidate& candidate : candidates) {
    const auto rating = square_factor * SquareWeight(candidate.square) + candidate.turned;
    // `first` takes the first candidate whatever its rating; on an empty list the default Square
    // is returned.
    if (first || rating >= best_rating) {
      best = candidate.square;
      best_rating = rating;
      first = false;
    }
  }
  return best;
}

Choice SquareWeightOpponent::Choose(const Position& position, Side side) const {
  std::vector<Candidate> candidates;
  for (const Square square : LegalMoves(position, side)) {
    candidates.push_back({square, FlipsOf(position, square, side).total});
  }
  return {BestRated(candidates, square_factor_), {}};
}

}  // namespace pikarin
