/*
 * Tests the square-weight opponent through its free functions: the weight table's symmetry and
 * sample values, BestRated's choice among candidates for a given factor, and the square each
 * match's opponent picks from one shared position. The ranking cases form a value-parameterised
 * suite named by their name field, through both PrintTo and the name generator. Each case builds
 * its Candidate list in the given order, because ties go to the later entry.
 */
#include <gtest/gtest.h>

#include "board/board_text.h"
#include "opponents/square_weight_opponent.h"

namespace pikarin {
namespace {

TEST(SquareWeight, IsSymmetricWithCornersHighAndTheirNeighboursLow) {
  EXPECT_EQ(SquareWeight({1, 1}), 10);
  EXPECT_EQ(SquareWeight({2, 1}), 1);
  EXPECT_EQ(SquareWeight({2, 2}), 1);
  EXPECT_EQ(SquareWeight({3, 1}), 4);
  EXPECT_EQ(SquareWeight({3, 2}), 2);
  EXPECT_EQ(SquareWeight({4, 4}), 3);
  // Together the three equalities make the table the same under transposition and under both
  // mirror flips, so the values at 1 <= j <= i <= 4 fix all 64 squares.
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      EXPECT_EQ(SquareWeight({i, j}), SquareWeight({j, i}));
      EXPECT_EQ(SquareWeight({i, j}), SquareWeight({static_cast<int>(9 - i), j}));
      EXPECT_EQ(SquareWeight({i, j}), SquareWeight({i, static_cast<int>(9 - j)}));
    }
  }
}

struct RankCase {
  const char* name;
  int factor;
  std::vector<std::pair<int, int>> squares;
  std::vector<int> flips;
  std::pair<int, int> first;
  friend void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }
};

class Ranking : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranking, PicksTheBestAndTheLastOfEquals) {
  const RankCase& c = GetParam();
  std::vector<Candidate> candidates;
  candidates.reserve(c.squares.size());
  // Order is kept as given, since BestRated returns the last of equal ratings; the
  // equal_rating_order_matters case depends on it.
  for (std::size_t i = 0; i < c.squares.size(); ++i) {
    candidates.push_back({{c.squares[i].first, c.squares[i].second}, c.flips[i]});
  }
  const Square best = BestRated(candidates, c.factor);
  EXPECT_EQ(std::make_pair(best.x, best.y), c.first);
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

TEST(SquareWeightOpponent, WithoutWeightTurnsTheMostPieces) {
  // Colour 2 to move: (1,4) turns two to the right, (6,4) turns one.
  const Position position = PositionFromRows({"........", "........", "........", ".1121.2.",
                                              "........", "........", "........", "........"});
  // With factor 0 only flips count: (1,4) turns two pieces and (6,4) turns one, so (1,4) is
  // chosen.
  EXPECT_EQ(SquareWeightOpponent(0).Choose(position, Side::Opponent).square, (Square{1, 4}));
  // Factor 0 is expected to give no ratings at all, rather than a list of flip counts.
  EXPECT_TRUE(SquareWeightOpponent(0).Choose(position, Side::Opponent).ratings.empty());
}

// With the same position the three rated opponents part ways: one by pieces, two by squares.
TEST(RatedOpponents, ChooseByTheirFactor) {
  // Colour 2 has two moves: the corner (1,1) turning one piece, and (1,5) turning six.
  const Position position = PositionFromRows({"........", ".1......", "..2.....", "........",
                                              ".1111112", "........", "........", "........"});
  // Each match number gets its opponent from OpponentOfMatch, and the same const position serves
  // all three calls.
  const auto choice = [&](int match) {
    return OpponentOfMatch(match)->Choose(position, Side::Opponent).square;
  };
  // Match 1 goes by pieces: six turned at (1,5) against one at the corner.
  EXPECT_EQ(choice(1), (Square{1, 5}));
  // Matches 2 and 3 weigh squares strongly enough that the corner wins even though it turns five
  // fewer pieces.
  EXPECT_EQ(choice(2), (Square{1, 1}));
  EXPECT_EQ(choice(3), (Square{1, 1}));
}

}  // namespace
}  // namespace pikarin
