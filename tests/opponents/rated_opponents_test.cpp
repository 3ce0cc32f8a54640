#include <gtest/gtest.h>

#include <algorithm>

#include "opponents/rating.h"
#include "support/engine_fixture.h"

namespace pikarin {
namespace {

WeightTable GameWeights() {
  NullBoardView view;
  InstantHost host;
  SilentSound sound;
  BoardModel board(view, host);
  return Opponents(board, sound).Weight;
}

TEST(Weight, IsTheSymmetricTableWithAnUnusedBorder) {
  const WeightTable w = GameWeights();
  EXPECT_EQ(w[1][1], 10);
  EXPECT_EQ(w[2][1], 1);
  EXPECT_EQ(w[2][2], 1);
  EXPECT_EQ(w[3][1], 4);
  EXPECT_EQ(w[3][2], 2);
  EXPECT_EQ(w[4][4], 3);
  for (std::size_t i = 0; i <= 8; ++i) {
    EXPECT_EQ(w[0][i], 0);
    EXPECT_EQ(w[i][0], 0);
    for (std::size_t j = 1; j <= 8; ++j) {
      if (i == 0) continue;
      EXPECT_EQ(w[i][j], w[j][i]);
      EXPECT_EQ(w[i][j], w[9 - i][j]);
      EXPECT_EQ(w[i][j], w[i][9 - j]);
    }
  }
}

struct RankCase {
  const char* name;
  Int factor;
  std::vector<std::pair<Int, Int>> squares;
  std::vector<Int> flips;
  std::pair<Int, Int> first;
  friend void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }
};

class Ranking : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranking, BringsTheBestAndLastOfEqualsToTheFront) {
  const RankCase& c = GetParam();
  CandidateList flips{}, xs{}, ys{};
  for (std::size_t i = 0; i < c.squares.size(); ++i) {
    xs[i + 1] = c.squares[i].first;
    ys[i + 1] = c.squares[i].second;
    flips[i + 1] = c.flips[i];
  }
  RankByRating(static_cast<int>(c.squares.size()), flips, xs, ys, GameWeights(), c.factor);
  EXPECT_EQ(std::make_pair(xs[1], ys[1]), c.first);
}

// Squares of weight 3 unless said: the flip totals alone decide with factor 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ranking,
    ::testing::Values(
        RankCase{"single", 0, {{4, 4}}, {1}, {4, 4}},
        RankCase{"most_flips", 0, {{3, 3}, {3, 4}, {3, 5}, {3, 6}}, {3, 5, 5, 2}, {3, 5}},
        RankCase{"later_of_equal_best", 0, {{3, 3}, {3, 4}, {3, 5}}, {5, 3, 5}, {3, 5}},
        RankCase{"first_when_best", 0, {{3, 3}, {3, 4}, {3, 5}}, {5, 3, 4}, {3, 3}},
        RankCase{"all_equal_last", 0, {{3, 3}, {4, 4}, {5, 5}, {6, 6}}, {2, 2, 2, 2}, {6, 6}},
        // (3,1) weight 4 turning 1 against (3,3) weight 3 turning 12: 41 / 42 and 401 / 312.
        RankCase{"baron_takes_flips", 10, {{3, 1}, {3, 3}}, {1, 12}, {3, 3}},
        RankCase{"assassin_takes_weight", 100, {{3, 1}, {3, 3}}, {1, 12}, {3, 1}},
        RankCase{"corner_beats_centre_10", 10, {{1, 1}, {4, 4}}, {1, 9}, {1, 1}},
        RankCase{"corner_beats_centre_100", 100, {{4, 4}, {8, 8}}, {9, 1}, {8, 8}},
        // A weight-2 square turning 5 and a weight-1 square turning 15: 25 each.
        RankCase{"equal_rating_later", 10, {{3, 2}, {7, 7}}, {5, 15}, {7, 7}},
        RankCase{"equal_rating_order_matters", 10, {{7, 7}, {3, 2}}, {15, 5}, {3, 2}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The routine as the turn loop calls it: choose, count again, place, yield, sound, turn.
TEST(CpuMove1, PlaysTheMostTurningMoveThroughTheCommonSequence) {
  // Colour 2 to move: (1,4) turns two to the right, (6,4) turns one; the last candidate counted
  // in list order is (6,4), so FlipCount must be counted again for the move played.
  Engine engine(PositionFromRows({"........", "........", "........", ".1121.2.", "........",
                                  "........", "........", "........"}));
  ASSERT_EQ(engine.Candidates(2), (std::vector<std::pair<int, int>>{{1, 4}, {6, 4}}));
  engine.ClearLog();

  engine.opponents.CpuMove1(2);

  EXPECT_EQ(PositionText(engine.board.Board),
            "........\n........\n........\n22221.2.\n........\n........\n........\n........\n");
  EXPECT_EQ(engine.board.FlipCount[0], 2);
  EXPECT_EQ(engine.board.FlipCount[5], 2);
  // Placed piece animation (48 frames), one yield, the sound, then the two turned pieces.
  std::vector<std::string> tail;
  int frames_before_sound = 0;
  bool yielded = false;
  for (const std::string& e : engine.view.log) {
    if (e == "frame" && !yielded) ++frames_before_sound;
    if (e == "yield") yielded = true;
    if (e.rfind("effect:", 0) == 0) tail.push_back(e);
  }
  EXPECT_EQ(frames_before_sound, 48);
  EXPECT_EQ(tail, (std::vector<std::string>{"effect:sd(2).dat"}));
  EXPECT_EQ(engine.host.frames, 3 * 48);
  EXPECT_EQ(engine.host.yields, 1);
  const auto sound_at =
      std::find(engine.view.log.begin(), engine.view.log.end(), "effect:sd(2).dat");
  EXPECT_EQ(*(sound_at - 1), "yield");
  EXPECT_EQ(engine.board.Score, (std::array<Int, 3>{0, 0, 0})) << "scores are the caller's";
}

// With the same position the three rated opponents part ways: one by pieces, two by squares.
TEST(RatedOpponents, ChooseByTheirFactor) {
  // Colour 2 has two moves: the corner (1,1) turning one piece, and (1,5) turning six.
  const Cells position = PositionFromRows({"........", ".1......", "..2.....", "........",
                                           ".1111112", "........", "........", "........"});
  const auto choice = [&](Int stage) {
    Engine engine(position);
    engine.board.ScanMoves(2);
    engine.opponents.PlayStage(stage, 2);
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) {
        if (position(x, y) == 0 && engine.board.Board(x, y) == 2) return std::make_pair(x, y);
      }
    }
    return std::make_pair(0, 0);
  };
  EXPECT_EQ(choice(1), std::make_pair(1, 5));
  EXPECT_EQ(choice(2), std::make_pair(1, 1));
  EXPECT_EQ(choice(3), std::make_pair(1, 1));
}

TEST(RatedOpponents, NoCandidatePlaysNothing) {
  Engine engine(PositionFromRows({"11111111", "11111111", "11111111", "11111111", "11111111",
                                  "11111111", "11111111", "1111111."}));
  engine.board.ScanMoves(2);
  const Cells before = engine.board.Board;
  for (Int stage = 1; stage <= 4; ++stage) engine.opponents.PlayStage(stage, 2);
  EXPECT_EQ(engine.board.Board, before);
}

}  // namespace
}  // namespace pikarin
