/*
 * Checks the text form of a board against Position: eight rows of eight characters, '1' for Hero,
 * '2' for Opponent and '.' for an empty square, each row ended by a newline. ReadPosition returns
 * no value on success. On failure it returns an error naming the 1-based line at fault and leaves
 * the target Position as it was. PositionText writes the same form back.
 */
#include <gtest/gtest.h>

#include "board/board_text.h"

namespace pikarin {
namespace {

const std::string kOpening =
    "........\n........\n........\n...21...\n...12...\n........\n........\n........\n";

TEST(BoardText, ReadsRowsIntoColumnsAndWritesThemBack) {
  Position cells;
  ASSERT_FALSE(ReadPosition(kOpening, cells).has_value());
  // Row 4 of the text is "...21...", so column 4 holds '2': cells(x, y) takes the column first and
  // counts from 1.
  EXPECT_EQ(cells(4, 4), SquareHolds::Opponent);
  EXPECT_EQ(cells(5, 4), SquareHolds::Hero);
  EXPECT_EQ(cells(4, 5), SquareHolds::Hero);
  EXPECT_EQ(cells(0, 4), SquareHolds::Nothing);
  EXPECT_EQ(PositionText(cells), kOpening);
}

TEST(BoardText, AcceptsCarriageReturnsAndTrailingBlankLines) {
  std::string text;
  for (char ch : kOpening) {
    // Turns each "\n" into "\r\n", so every row ends the way a Windows text file would.
    if (ch == '\n') text += '\r';
    text += ch;
  }
  Position cells;
  EXPECT_FALSE(ReadPosition(text + "\n\n", cells).has_value());
  EXPECT_EQ(PositionText(cells), kOpening);
}

struct BadInput {
  const char* name;
  std::string text;
  // The line the error must name; for text that stops early, this is the line after the last one
  // given.
  int line;
  friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }
};

class BoardTextErrors : public ::testing::TestWithParam<BadInput> {};

TEST_P(BoardTextErrors, NameTheLineAndLeaveTheCellsAlone) {
  Position cells;
  // A marked square that a failed read must not overwrite.
  cells(1, 1) = SquareHolds::Opponent;
  const auto error = ReadPosition(GetParam().text, cells);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->line, GetParam().line) << error->message;
  EXPECT_FALSE(error->message.empty());
  EXPECT_EQ(cells(1, 1), SquareHolds::Opponent);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BoardTextErrors,
    ::testing::Values(
        BadInput{"empty", "", 1}, BadInput{"seven_lines", kOpening.substr(9), 8},
        BadInput{"nine_lines", kOpening + "........\n", 9},
        BadInput{"short_line", "........\n.......\n" + kOpening.substr(18), 2},
        BadInput{"long_line", kOpening.substr(0, 27) + "........x\n" + kOpening.substr(36), 4},
        BadInput{"other_character", kOpening.substr(0, 45) + "...3....\n" + kOpening.substr(54), 6},
        BadInput{"blank_line_inside", "........\n\n" + kOpening.substr(18), 2}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace pikarin
