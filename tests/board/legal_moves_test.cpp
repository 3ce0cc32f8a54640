#include <gtest/gtest.h>

#include <random>
#include <set>

#include "board/board_text.h"
#include "board/position.h"
#include "support/random_game.h"

namespace pikarin {
namespace {

using Squares = std::vector<std::pair<int, int>>;

struct ScanCase {
  const char* name;
  std::vector<std::string_view> rows;
  Side side;
  Squares expected;
  friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }
};

Squares Listed(const MoveList& moves) {
  Squares squares;
  for (const Square square : moves) squares.emplace_back(square.x, square.y);
  return squares;
}

class LegalMovesTable : public ::testing::TestWithParam<ScanCase> {};

TEST_P(LegalMovesTable, ListsLegalSquaresByColumnThenRow) {
  const ScanCase& c = GetParam();
  EXPECT_EQ(Listed(LegalMoves(PositionFromRows(c.rows), c.side)), c.expected);
}

const std::vector<std::string_view> kOpening = {"........", "........", "........", "...21...",
                                                "...12...", "........", "........", "........"};

INSTANTIATE_TEST_SUITE_P(
    Positions, LegalMovesTable,
    ::testing::Values(
        ScanCase{"opening_hero", kOpening, Side::Hero, {{3, 4}, {4, 3}, {5, 6}, {6, 5}}},
        ScanCase{"opening_opponent", kOpening, Side::Opponent, {{3, 5}, {4, 6}, {5, 3}, {6, 4}}},
        // A run of the other colour reaching the edge with nothing of ours behind it.
        ScanCase{"run_to_edge_is_not_legal",
                 {"........", "........", "........", "........", "...12222", "........",
                  "........", "........"},
                 Side::Hero,
                 {}},
        // An empty square ends the run even with our piece beyond the gap.
        ScanCase{"gap_ends_the_run",
                 {"........", "........", "........", "........", "..22.1..", "........",
                  "........", "........"},
                 Side::Hero,
                 {}},
        // (4,4) is legal in four directions and listed once.
        ScanCase{"several_directions_listed_once",
                 {"........", ".1.1....", "..22....", ".12.21..", "........", "........",
                  "........", "........"},
                 Side::Hero,
                 {{4, 4}}},
        ScanCase{"full_board_has_no_move",
                 {"11111111", "22222222", "11111111", "22222222", "11111111", "22222222",
                  "11111111", "22222222"},
                 Side::Hero,
                 {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Every legal square is listed however many there are.
TEST(LegalMoves, ListsEveryOneOfManyCandidates) {
  // A block of ours inside a ring of theirs: every square of the outer ring is legal.
  const Position ring = PositionFromRows({"........", ".222222.", ".211112.", ".211112.",
                                          ".211112.", ".211112.", ".222222.", "........"});
  EXPECT_EQ(LegalMoves(ring, Side::Hero).size(), 28);
}

// The scan and the flip count are two walks over the same rules: on positions from random
// games they must agree square for square, for both colours.
TEST(LegalMoves, AgreeWithFlipsOfOnRandomGames) {
  std::mt19937 rng(20261212);
  for (int played_games = 0; played_games < 60; ++played_games) {
    RandomGame game(rng);
    for (int ply = 0; ply < 70; ++ply) {
      const Position& cells = game.position();
      for (const Side side : {Side::Hero, Side::Opponent}) {
        const Squares listed = Listed(LegalMoves(cells, side));
        std::set<std::pair<int, int>> legal(listed.begin(), listed.end());
        ASSERT_EQ(legal.size(), listed.size()) << "a square listed twice";
        for (int x = 1; x <= 8; ++x) {
          for (int y = 1; y <= 8; ++y) {
            if (cells(x, y) != SquareHolds::Nothing) continue;
            EXPECT_EQ(FlipsOf(cells, {x, y}, side).total > 0, legal.count({x, y}) == 1)
                << PositionText(cells) << "side " << static_cast<int>(side) << " at " << x << ","
                << y;
          }
        }
      }
      if (!game.PlayMove()) break;
    }
  }
}

}  // namespace
}  // namespace pikarin
