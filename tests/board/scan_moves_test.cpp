#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/engine_fixture.h"

namespace pikarin {
namespace {

using Squares = std::vector<std::pair<int, int>>;

struct ScanCase {
  const char* name;
  std::vector<std::string_view> rows;
  Int colour;
  Squares expected;
  friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }
};

class ScanMovesTable : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanMovesTable, ListsLegalSquaresByColumnThenRow) {
  const ScanCase& c = GetParam();
  Engine engine(PositionFromRows(c.rows));
  EXPECT_EQ(engine.Candidates(c.colour), c.expected);
}

const std::vector<std::string_view> kOpening = {"........", "........", "........", "...21...",
                                                "...12...", "........", "........", "........"};

INSTANTIATE_TEST_SUITE_P(
    Positions, ScanMovesTable,
    ::testing::Values(ScanCase{"opening_colour1", kOpening, 1, {{3, 4}, {4, 3}, {5, 6}, {6, 5}}},
                      ScanCase{"opening_colour2", kOpening, 2, {{3, 5}, {4, 6}, {5, 3}, {6, 4}}},
                      // A run of the other colour reaching the edge with nothing of ours behind it.
                      ScanCase{"run_to_edge_is_not_legal",
                               {"........", "........", "........", "........", "...12222",
                                "........", "........", "........"},
                               1,
                               {}},
                      // An empty square ends the run even with our piece beyond the gap.
                      ScanCase{"gap_ends_the_run",
                               {"........", "........", "........", "........", "..22.1..",
                                "........", "........", "........"},
                               1,
                               {}},
                      // (4,4) is legal in four directions and listed once.
                      ScanCase{"several_directions_listed_once",
                               {"........", ".1.1....", "..22....", ".12.21..", "........",
                                "........", "........", "........"},
                               1,
                               {{4, 4}}},
                      ScanCase{"full_board_has_no_move",
                               {"11111111", "22222222", "11111111", "22222222", "11111111",
                                "22222222", "11111111", "22222222"},
                               1,
                               {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// More legal squares than the scan clears: stale entries beyond the cleared range survive,
// entries up to it are zeroed, and every legal square is listed however many there are.
TEST(ScanMoves, ClearsOnlyTheFirstTwentyEntriesAndKeepsEveryCandidate) {
  // A block of ours inside a ring of theirs: every square of the outer ring is legal.
  Engine engine(PositionFromRows({"........", ".222222.", ".211112.", ".211112.", ".211112.",
                                  ".211112.", ".222222.", "........"}));
  const auto many = engine.Candidates(1);
  ASSERT_EQ(many.size(), 28u);
  const auto stale_x = engine.board.MoveX;
  const auto stale_y = engine.board.MoveY;

  engine.board.Board = PositionFromRows({"........", "........", "........", "...21...", "...12...",
                                         "........", "........", "........"});
  engine.board.ScanMoves(1);
  EXPECT_EQ(engine.board.MoveCount, 4);
  for (std::size_t i = 5; i <= 20; ++i) {
    EXPECT_EQ(engine.board.MoveX[i], 0) << i;
    EXPECT_EQ(engine.board.MoveY[i], 0) << i;
  }
  for (std::size_t i = 21; i <= many.size(); ++i) {
    EXPECT_EQ(engine.board.MoveX[i], stale_x[i]) << i;
    EXPECT_EQ(engine.board.MoveY[i], stale_y[i]) << i;
  }
}

TEST(ScanMoves, NoMoveLeavesCountZeroAndClearedEntries) {
  Engine engine(PositionFromRows({"........", "........", "........", "...21...", "...12...",
                                  "........", "........", "........"}));
  engine.board.ScanMoves(1);
  engine.board.Board = PositionFromRows({"11111111", "11111111", "11111111", "11111111", "11111111",
                                         "11111111", "11111111", "1111111."});
  engine.board.ScanMoves(2);
  EXPECT_EQ(engine.board.MoveCount, 0);
  for (std::size_t i = 1; i <= 20; ++i) EXPECT_EQ(engine.board.MoveX[i] + engine.board.MoveY[i], 0);
}

// The scan and the flip count are two walks over the same rules: on positions from random
// games they must agree square for square, for both colours.
TEST(ScanMoves, AgreesWithCountFlipsOnRandomGames) {
  std::mt19937 rng(20261212);
  for (int game = 0; game < 60; ++game) {
    Engine engine;
    engine.board.ShowMoves = false;
    engine.board.NewBoard();
    for (int ply = 0; ply < 70; ++ply) {
      for (Int colour : {Int{1}, Int{2}}) {
        const auto listed = engine.Candidates(colour);
        std::set<std::pair<int, int>> legal(listed.begin(), listed.end());
        ASSERT_EQ(legal.size(), listed.size()) << "a square listed twice";
        for (Int x = 1; x <= 8; ++x) {
          for (Int y = 1; y <= 8; ++y) {
            if (engine.board.Board(x, y) != kEmpty) continue;
            engine.board.CountFlips(x, y, colour);
            EXPECT_EQ(engine.board.FlipCount[0] > 0, legal.count({x, y}) == 1)
                << PositionText(engine.board.Board) << "colour " << colour << " at " << x << ","
                << y;
          }
        }
      }
      auto moves = engine.Candidates(engine.board.Turn);
      if (moves.empty()) {
        engine.board.Turn = Other(engine.board.Turn);
        moves = engine.Candidates(engine.board.Turn);
        if (moves.empty()) break;
      }
      const auto [x, y] =
          moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
      engine.board.CountFlips(static_cast<Int>(x), static_cast<Int>(y), engine.board.Turn);
      engine.board.PutStone(static_cast<Int>(x), static_cast<Int>(y), engine.board.Turn);
      engine.board.FlipStones(static_cast<Int>(x), static_cast<Int>(y), engine.board.Turn);
      engine.board.Turn = Other(engine.board.Turn);
    }
  }
}

}  // namespace
}  // namespace pikarin
