#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_text.h"
#include "match/evaluation_log.h"
#include "opponents/look_ahead_opponent.h"

namespace pikarin {
namespace {

const Position kOpeningPosition =
    PositionFromRows({"........", "........", "........", "...21...", "...12...", "........",
                      "........", "........"});

// On the opening every move is worth 4: the later of equals wins each pass of the sort, and the
// first is played.
TEST(LookAheadOpponent, OpeningRatesEqualValuesLaterFirstAndChoosesTheFirst) {
  const std::vector<RatedSquare> expected = {{{6, 5}, 4}, {{3, 4}, 4}, {{4, 3}, 4}, {{5, 6}, 4}};
  EXPECT_EQ(LookAheadOpponent().Rate(kOpeningPosition, Side::Hero), expected);
  const Choice choice = LookAheadOpponent().Choose(kOpeningPosition, Side::Hero);
  EXPECT_EQ(choice.square, (Square{6, 5}));
  EXPECT_EQ(choice.ratings, expected);
}

TEST(EvaluationBlock, ListsTheRatingsBestFirstAfterASeparator) {
  EXPECT_EQ(EvaluationBlock(LookAheadOpponent().Rate(kOpeningPosition, Side::Hero)),
            "\r---------------\r(6,5) 値4\r(3,4) 値4\r(4,3) 値4\r(5,6) 値4\r");
  EXPECT_EQ(EvaluationBlock({}), "\r---------------\r");
}

struct ValueCase {
  const char* name;
  std::vector<std::string_view> rows;
  std::pair<int, int> square;
  int value;
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

class FinalOpponentValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FinalOpponentValues, RateTheSquare) {
  const ValueCase& c = GetParam();
  const Square square{c.square.first, c.square.second};
  const auto ratings = LookAheadOpponent().Rate(PositionFromRows(c.rows), Side::Opponent);
  const auto rated =
      std::ranges::find_if(ratings, [&](const RatedSquare& r) { return r.square == square; });
  ASSERT_NE(rated, ratings.end()) << "not a candidate";
  EXPECT_EQ(rated->value, c.value);
}

// Colour 2 to move in each; the comments give the rules that make the value.
INSTANTIATE_TEST_SUITE_P(
    Rules, FinalOpponentValues,
    ::testing::Values(
        // Corner, nothing else applies: base -100.
        ValueCase{"corner",
                  {".12.....", "........", "........", "...21...", "...12...", "........",
                   "........", "........"},
                  {1, 1},
                  -100},
        // After the move the other side has no reply: 3 - 200.
        ValueCase{"no_reply",
                  {"21......", "........", "........", "........", "........", "........",
                   "........", "........"},
                  {3, 1},
                  -197},
        // After the move the other side could take two corners: 4 + 2 * 200.
        ValueCase{"two_corner_replies",
                  {".21.....", "........", "........", "...21...", "...12...", "........",
                   "........", ".21....."},
                  {5, 3},
                  404},
        // Our corner (1,1) lowers its neighbours by 17 per candidate: 7 - 5 * 17.
        ValueCase{"own_corner_neighbour",
                  {"2.12....", "........", "........", "...21...", "...12...", "........",
                   "........", "........"},
                  {2, 1},
                  -78},
        // Three turned upward, closing piece on row 2: row 1 is examined, theirs adds 7.
        ValueCase{"beyond_line_up_reaches_row_1",
                  {"1.......", "2.......", "1.......", "1.......", "1.......", "........",
                   "........", "........"},
                  {1, 6},
                  10},
        // Three turned downward, closing piece on row 7: row 8 is not examined.
        ValueCase{"beyond_line_down_stops_before_row_8",
                  {"........", "........", "........", "1.......", "1.......", "1.......",
                   "2.......", "1......."},
                  {1, 3},
                  3},
        // Diagonal rule switched off while (2,2), (7,2), (2,7), (7,7) are all empty...
        ValueCase{"diagonal_rule_off",
                  {"1.......", "........", "..2.....", "...1....", "....1...", "........",
                   "........", "........"},
                  {6, 6},
                  -197},
        // ...and on once one of them holds a piece: (1,1) beyond the line adds 7.
        ValueCase{"diagonal_rule_on",
                  {"1.......", "......1.", "..2.....", "...1....", "....1...", "........",
                   "........", "........"},
                  {6, 6},
                  -190},
        // Edge gap: across an empty neighbour along the edge, ours +5, theirs -5, empty 0.
        ValueCase{"edge_gap_own",
                  {"........", "2.......", "........", ".12.....", "........", "....21..",
                   "........", "........"},
                  {1, 4},
                  7},
        ValueCase{"edge_gap_theirs",
                  {"........", "1.......", "........", ".12.....", "........", "....21..",
                   "........", "........"},
                  {1, 4},
                  -3},
        ValueCase{"edge_gap_empty",
                  {"........", "........", "........", ".12.....", "........", "....21..",
                   "........", "........"},
                  {1, 4},
                  2},
        // Edge sandwich between two of theirs -7, two of ours -20.
        ValueCase{"sandwich_theirs",
                  {"........", "........", "1.......", ".12.....", "1.......", "....21..",
                   "........", "........"},
                  {1, 4},
                  -5},
        ValueCase{"sandwich_ours",
                  {"........", "........", "2.......", ".12.....", "2.......", "....21..",
                   "........", "........"},
                  {1, 4},
                  -18}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Whatever the position, every legal move is rated once, and the choice is the lowest value,
// the later of equals.
TEST(LookAheadOpponent, RatesEveryMoveOnceAndChoosesTheLowest) {
  const Position position = PositionFromRows({"..1122..", "..2121..", "2.2112.1", "1222212.",
                                              "..21121.", "..2.21..", "...1....", "........"});
  const MoveList moves = LegalMoves(position, Side::Opponent);
  ASSERT_GT(moves.size(), 1);
  const auto ratings = LookAheadOpponent().Rate(position, Side::Opponent);
  ASSERT_EQ(static_cast<int>(ratings.size()), moves.size());
  for (const Square square : moves) {
    EXPECT_EQ(std::count_if(ratings.begin(), ratings.end(),
                            [&](const RatedSquare& r) { return r.square == square; }),
              1);
  }
  const int lowest =
      std::ranges::min_element(ratings, [](auto& a, auto& b) { return a.value < b.value; })->value;
  Square last_lowest{};
  for (const Square square : moves) {
    for (const RatedSquare& r : ratings) {
      if (r.square == square && r.value == lowest) last_lowest = square;
    }
  }
  EXPECT_EQ(LookAheadOpponent().Choose(position, Side::Opponent).square, last_lowest);
}

TEST(LookAheadOpponent, NoMoveRatesNothing) {
  const Position full = PositionFromRows({"11111111", "11111111", "11111111", "11111111",
                                          "11111111", "11111111", "11111111", "1111111."});
  EXPECT_TRUE(LookAheadOpponent().Rate(full, Side::Opponent).empty());
}

}  // namespace
}  // namespace pikarin
