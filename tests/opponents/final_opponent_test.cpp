#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "support/engine_fixture.h"

namespace pikarin {
namespace {

using Square = std::pair<int, int>;

// The values the block lists, by square.
std::map<Square, int> ValuesIn(const std::string& block) {
  std::map<Square, int> values;
  static const std::regex line(R"(\((\d),(\d)\) 値(-?\d+)\r)");
  for (auto it = std::sregex_iterator(block.begin(), block.end(), line);
       it != std::sregex_iterator(); ++it) {
    values[{std::stoi((*it)[1]), std::stoi((*it)[2])}] = std::stoi((*it)[3]);
  }
  return values;
}

std::string RunBestMove(const Cells& position, Int colour) {
  Engine engine(position);
  engine.opponents.BestMoveMode = true;
  engine.board.ScanMoves(colour);
  engine.opponents.CpuMove4(colour);
  return engine.opponents.EvaluationText;
}

// On the opening every candidate is worth 4: the later of equals wins each pass of the sort.
TEST(CpuMove4, OpeningBlockListsEqualValuesLaterFirstAndPlaysTheFirst) {
  Engine engine;
  engine.board.NewBoard();
  engine.opponents.EvaluationText = "older\r";
  engine.board.ScanMoves(1);
  engine.ClearLog();

  engine.opponents.CpuMove4(1);

  EXPECT_EQ(engine.opponents.EvaluationText,
            "\r---------------\r(6,5) 値4\r(3,4) 値4\r(4,3) 値4\r(5,6) 値4\rolder\r");
  EXPECT_EQ(engine.board.Board(6, 5), 1);
  EXPECT_EQ(engine.board.Board(5, 5), 1);
  EXPECT_EQ(engine.board.FlipCount[0], 1);
  EXPECT_TRUE(engine.board.ShowMoves);
  // Two yields per candidate while copying, one between placing and the sound.
  EXPECT_EQ(engine.host.yields, 2 * 4 + 1);
  EXPECT_EQ(engine.host.frames, 2 * 48);
  const auto sound = std::find(engine.view.log.begin(), engine.view.log.end(), "effect:sd(1).dat");
  ASSERT_NE(sound, engine.view.log.end());
  EXPECT_EQ(*(sound - 1), "yield");
}

struct ValueCase {
  const char* name;
  std::vector<std::string_view> rows;
  Square square;
  int value;
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

class FinalOpponentValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FinalOpponentValues, RateTheSquare) {
  const ValueCase& c = GetParam();
  const auto values = ValuesIn(RunBestMove(PositionFromRows(c.rows), 2));
  ASSERT_EQ(values.count(c.square), 1u) << "not a candidate";
  EXPECT_EQ(values.at(c.square), c.value);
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

TEST(CpuMove4, BestMoveModeWritesTheBlockAndChangesNothingElse) {
  Engine engine;
  engine.board.NewBoard();
  engine.board.CountFlips(3, 4, 1);
  engine.board.PutStone(3, 4, 1);
  engine.board.FlipStones(3, 4, 1);
  engine.board.UpdateScore(1);
  engine.board.Turn = 2;
  const Cells before = engine.board.Board;
  const auto scores = engine.board.Score;
  engine.opponents.BestMoveMode = true;
  engine.board.ScanMoves(2);
  const int candidates = engine.board.MoveCount;
  engine.ClearLog();

  engine.opponents.CpuMove4(2);

  EXPECT_EQ(engine.board.Board, before);
  EXPECT_EQ(engine.board.Score, scores);
  EXPECT_EQ(engine.board.Turn, 2);
  EXPECT_TRUE(engine.board.ShowMoves);
  EXPECT_EQ(engine.host.frames, 0);
  for (const std::string& e : engine.view.log) {
    EXPECT_TRUE(e == "yield") << "unexpected screen or sound call " << e;
  }
  EXPECT_EQ(static_cast<int>(ValuesIn(engine.opponents.EvaluationText).size()), candidates);
  EXPECT_EQ(engine.opponents.EvaluationText.rfind("\r---------------\r", 0), 0u);
}

TEST(CpuMove4, BestMoveModeWithNoCandidateWritesOnlyTheSeparator) {
  Engine engine(PositionFromRows({"11111111", "11111111", "11111111", "11111111", "11111111",
                                  "11111111", "11111111", "1111111."}));
  engine.board.ShowMoves = false;
  engine.opponents.BestMoveMode = true;
  engine.opponents.EvaluationText = "x";
  engine.board.ScanMoves(2);
  engine.opponents.CpuMove4(2);
  EXPECT_EQ(engine.opponents.EvaluationText, "\r---------------\rx");
  EXPECT_TRUE(engine.board.ShowMoves) << "moves are shown again even with no candidate";
}

// Whatever the position, a played call leaves the position plus exactly its move on the
// board, moves shown again, and FlipCount describing that move.
TEST(CpuMove4, LeavesPositionPlusMoveAndItsCounts) {
  const Cells position = PositionFromRows({"..1122..", "..2121..", "2.2112.1", "1222212.",
                                           "..21121.", "..2.21..", "...1....", "........"});
  Engine engine(position);
  engine.board.ScanMoves(2);
  ASSERT_GT(engine.board.MoveCount, 1);
  engine.opponents.CpuMove4(2);

  EXPECT_TRUE(engine.board.ShowMoves);
  const auto block = ValuesIn(engine.opponents.EvaluationText);
  // The first line of the block is the move.
  std::smatch first;
  ASSERT_TRUE(
      std::regex_search(engine.opponents.EvaluationText, first, std::regex(R"(-\r\((\d),(\d)\))")));
  const Int x = static_cast<Int>(std::stoi(first[1]));
  const Int y = static_cast<Int>(std::stoi(first[2]));
  for (const auto& [square, value] : block) EXPECT_LE(block.at({x, y}), value);

  Engine replay(position);
  replay.board.CountFlips(x, y, 2);
  const auto counts = replay.board.FlipCount;
  replay.board.PutStone(x, y, 2);
  replay.board.FlipStones(x, y, 2);
  EXPECT_EQ(engine.board.Board, replay.board.Board);
  EXPECT_EQ(engine.board.FlipCount, counts);
}

}  // namespace
}  // namespace pikarin
