#pragma once

#include <array>

#include "board/types.h"

namespace pikarin {

using CandidateList = std::array<Int, kCandidateCapacity + 1>;
using WeightTable = std::array<std::array<Int, 9>, 9>;

// Ranks candidates 1..count of the three parallel lists by a descending selection sort on
// the rating factor x Weight(x, y) + flips. A later candidate with a rating equal to the best
// so far takes its place (>=), so among equals the last in list order comes first.
// Only position 1 is used by the game; later passes just finish the sort.
void RankByRating(int count, CandidateList& flips, CandidateList& xs, CandidateList& ys,
                  const WeightTable& weight, Int factor);

}  // namespace pikarin
