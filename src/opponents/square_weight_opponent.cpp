#include "opponents/square_weight_opponent.h"

namespace pikarin {
namespace {

constexpr Int kWeightRows[8][8] = {
    {10, 1, 4, 4, 4, 4, 1, 10}, {1, 1, 2, 2, 2, 2, 1, 1},   {4, 2, 3, 3, 3, 3, 2, 4},
    {4, 2, 3, 3, 3, 3, 2, 4},   {4, 2, 3, 3, 3, 3, 2, 4},   {4, 2, 3, 3, 3, 3, 2, 4},
    {1, 1, 2, 2, 2, 2, 1, 1},   {10, 1, 4, 4, 4, 4, 1, 10},
};

}  // namespace

Int SquareWeight(Square square) {
  return kWeightRows[square.y - 1][square.x - 1];
}

Square BestRated(const std::vector<Candidate>& candidates, Int square_factor) {
  Square best{};
  Int best_rating = 0;
  bool first = true;
  for (const Candidate& candidate : candidates) {
    const auto rating =
        static_cast<Int>(square_factor * SquareWeight(candidate.square) + candidate.turned);
    if (first || rating >= best_rating) {
      best = candidate.square;
      best_rating = rating;
      first = false;
    }
  }
  return best;
}

Choice SquareWeightOpponent::Choose(const Cells& position, Int colour) const {
  std::vector<Candidate> candidates;
  for (const Square square : LegalMoves(position, colour)) {
    candidates.push_back({square, FlipsOf(position, square, colour).total});
  }
  return {BestRated(candidates, square_factor_), {}};
}

}  // namespace pikarin
