/*
 * Plays the moves of the first three opponents, which differ only in the factor 0, 10 or 100.
 * PlayBestRated fills each candidate's flip count from the board, RankByRating sorts the board's
 * own MoveX and MoveY lists in place, and the top square goes to PlayChosen.
 */
#include "opponents/opponents.h"
#include "opponents/rating.h"

#include <utility>

namespace pikarin {

void RankByRating(int count, CandidateList& flips, CandidateList& xs, CandidateList& ys,
                  const WeightTable& weight, Int factor) {
  const auto rating = [&](int i) {
    const auto at = static_cast<std::size_t>(i);
    const Int w = weight[static_cast<std::size_t>(xs[at])][static_cast<std::size_t>(ys[at])];
    // With factor 10, a corner (weight 10) turning 1 rates 101 and beats an edge square (weight 4)
    // turning 5, which rates 45.
    return static_cast<Int>(factor * w + flips[at]);
  };
  // With one candidate no pass runs and candidate 1 stays first.
  for (int i = 1; i <= count - 1; ++i) {
    Int best = rating(i);
    int b = i;
    for (int j = i + 1; j <= count; ++j) {
      if (rating(j) >= best) {
        b = j;
        best = rating(j);
      }
    }
    const auto at = static_cast<std::size_t>(i);
    const auto from = static_cast<std::size_t>(b);
    std::swap(flips[at], flips[from]);
    std::swap(xs[at], xs[from]);
    std::swap(ys[at], ys[from]);
  }
}

void Opponents::CpuMove1(Int colour) {
  PlayBestRated(colour, 0);
}
void Opponents::CpuMove2(Int colour) {
  PlayBestRated(colour, 10);
}
void Opponents::CpuMove3(Int colour) {
  PlayBestRated(colour, 100);
}

void Opponents::PlayBestRated(Int colour, Int factor) {
  const int count = board_.MoveCount;
  if (count < 1) return;  // the caller passes the turn instead; never play square (0, 0)
  CandidateList flips{};
  for (int i = 1; i <= count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Each CountFlips overwrites FlipCount, so it is read straight away; PlayChosen counts again
    // for the chosen square, which leaves FlipCount holding the played move's counts.
    board_.CountFlips(board_.MoveX[at], board_.MoveY[at], colour);
    flips[at] = board_.FlipCount[0];
  }
  RankByRating(count, flips, board_.MoveX, board_.MoveY, Weight, factor);
  // Held in our own variables: a handler that rescans during the animation cannot move it.
  const Int x = board_.MoveX[1];
  const Int y = board_.MoveY[1];
  PlayChosen(x, y, colour);
}

}  // namespace pikarin
