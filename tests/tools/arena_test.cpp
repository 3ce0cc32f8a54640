/*
 * Runs the eval and match commands in process through string streams and checks their output.
 * RunEval reads a board of eight text lines and writes one JSON line of moves, flips, choice and a
 * text block with status 0, or writes a one-line error with status 2. RunMatch prints a table of
 * opponents and their results. Eval collects the status and both streams so each test can check
 * all three.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "commands.h"

namespace pikarin {
namespace {

struct EvalRun {
  int status;
  std::string out, err;
};

EvalRun Eval(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunEval(args, in, out, err);
  return {status, out.str(), err.str()};
}

// Each line is nine characters with its newline, so substr(18) drops the first two lines and
// offsets 27 and 36 fall at the starts of lines four and five.
const std::string kOpening =
    "........\n........\n........\n...21...\n...12...\n........\n........\n........\n";

TEST(ArenaEval, DescribesTheOpeningForColourTwoByDefault) {
  const EvalRun run = Eval({}, kOpening);
  ASSERT_EQ(run.status, 0) << run.err;
  // With no --colour the moves are colour 2's, in ascending order, and each move has a flips entry
  // at the same index. The block separates its lines with carriage returns.
  EXPECT_EQ(
      run.out,
      "{\"moves\":[[3,5],[4,6],[5,3],[6,4]],"
      "\"flips\":[[1,0,0,0,0,1,0,0,0],[1,0,1,0,0,0,0,0,0],[1,0,0,0,0,0,0,1,0],"
      "[1,0,0,0,1,0,0,0,0]],"
      "\"choice\":[[6,4],[6,4],[6,4],[6,4]],"
      "\"block\":\"\\r---------------\\r(6,4) 値4\\r(3,5) 値4\\r(4,6) 値4\\r(5,3) 値4\\r\"}\n");
}

TEST(ArenaEval, ColourOptionAndNoCandidate) {
  // Every square but the last holds colour 1, so colour 2 has nothing to capture. It gets empty
  // lists and four nulls for choice.
  const std::string full =
      "11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n1111111.\n";
  // The colour is accepted both as the next argument and after an equals sign.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--colour", "2"}, std::vector<std::string>{"--colour=2"}}) {
    const EvalRun run = Eval(args, full);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"moves\":[],\"flips\":[],\"choice\":[null,null,null,null],"
              "\"block\":\"\\r---------------\\r\"}\n");
  }
  const EvalRun colour1 = Eval({"--colour", "1"}, kOpening);
  EXPECT_NE(colour1.out.find("\"moves\":[[3,4],[4,3],[5,6],[6,5]]"), std::string::npos);
}

struct BadCall {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string message;  // part of the one-line error
  // Lets googletest name a failing case by its name field rather than printing its bytes.
  friend void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }
};

class ArenaEvalErrors : public ::testing::TestWithParam<BadCall> {};

TEST_P(ArenaEvalErrors, ExitWithStatusTwoAndOneLine) {
  const BadCall& c = GetParam();
  const EvalRun run = Eval(c.args, c.input);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  // Exactly one newline on the error stream means the message is a single line.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ArenaEvalErrors,
    ::testing::Values(BadCall{"colour_three", {"--colour", "3"}, kOpening, "colour must be 1 or 2"},
                      BadCall{"colour_missing", {"--colour"}, kOpening, "unexpected argument"},
                      BadCall{"too_few_lines", {}, kOpening.substr(18), "line 7"},
                      BadCall{
                          "short_line", {}, "........\n......\n" + kOpening.substr(18), "line 2"},
                      BadCall{"bad_character",
                              {},
                              kOpening.substr(0, 27) + "...x....\n" + kOpening.substr(36),
                              "line 4"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ArenaMatch, PrintsATableInWhichTheOpponentsRiseInStrength) {
  std::ostringstream out, err;
  ASSERT_EQ(RunMatch({"--openings", "6", "--seed", "7"}, out, err), 0) << err.str();
  const std::string table = out.str();
  for (const char* name : {"random", "cpu1", "cpu2", "cpu3", "cpu4"}) {
    EXPECT_NE(table.find(name), std::string::npos) << name;
  }
  // Each row ends in "W-D-L (+diff), P% won"; the strongest opponents win most.
  const auto share = [&](const std::string& name) {
    // Finds the row that begins with the name, then the last space before "% won", and parses the
    // number in between; a row ending "50% won" gives 50.
    const auto row = table.find("\n" + name);
    const auto end = table.find("% won", row);
    const auto start = table.rfind(' ', end);
    return std::stod(table.substr(start + 1, end - start - 1));
  };
  EXPECT_LT(share("random"), share("cpu1"));
  EXPECT_LT(share("cpu1"), share("cpu4"));
}

TEST(ArenaMatch, RefusesBadArguments) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--players", "1,9"}, std::vector<std::string>{"--openings", "x"},
        std::vector<std::string>{"--players", "1"}, std::vector<std::string>{"--seed"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunMatch(args, out, err), 2) << args[0];
    EXPECT_FALSE(err.str().empty());
  }
}

}  // namespace
}  // namespace pikarin
