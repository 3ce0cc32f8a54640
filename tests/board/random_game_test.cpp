#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/board_text.h"
#include "board/position.h"
#include "support/random_game.h"

namespace pikarin {
namespace {

// The random games other tests and the benchmarks take their positions from must be real
// games: each move one legal move of the side whose turn it is, a side without a move passing,
// and an end only where neither side can move.
TEST(RandomGame, PlaysLegalMovesAndPassesUntilNeitherSideCanMove) {
  std::mt19937 rng(7);
  int passes = 0;
  std::set<std::string> endings;
  for (int played_games = 0; played_games < 30; ++played_games) {
    RandomGame game(rng);
    for (;;) {
      const Position before = game.position();
      const Side turn = game.to_move();
      const Side mover = LegalMoves(before, turn).empty() ? Other(turn) : turn;
      if (!game.PlayMove()) {
        EXPECT_TRUE(LegalMoves(before, Side::Hero).empty() &&
                    LegalMoves(before, Side::Opponent).empty())
            << "stopped with a move left:\n"
            << PositionText(before);
        EXPECT_EQ(game.position(), before);
        endings.insert(PositionText(before));
        break;
      }
      if (mover != turn) ++passes;
      int explained_by = 0;
      for (const Square square : LegalMoves(before, mover)) {
        Position after = before;
        PlayOn(after, square, mover, FlipsOf(before, square, mover));
        if (after == game.position()) ++explained_by;
      }
      ASSERT_EQ(explained_by, 1) << "not one legal move of side " << static_cast<int>(mover)
                                 << " from\n"
                                 << PositionText(before) << "to\n"
                                 << PositionText(game.position());
      EXPECT_EQ(game.to_move(), Other(mover));
    }
  }
  EXPECT_GT(passes, 0) << "no pass in 30 games: the pass went unchecked";
  EXPECT_GT(endings.size(), 1u) << "every game ended alike: the moves are not drawn at random";
}

// A seed stands for the same games on every run, which the benchmarks' figures rely on.
TEST(RandomGame, SameSeedPlaysTheSameGames) {
  const auto games_of = [](unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> positions;
    for (int played_games = 0; played_games < 3; ++played_games) {
      RandomGame game(rng);
      while (game.PlayMove()) positions.push_back(PositionText(game.position()));
    }
    return positions;
  };
  EXPECT_EQ(games_of(11), games_of(11));
  EXPECT_NE(games_of(11), games_of(12));
}

}  // namespace
}  // namespace pikarin
