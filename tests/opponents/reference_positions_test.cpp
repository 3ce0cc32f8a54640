/*
 * Runs the command-line evaluation over a file of recorded positions and compares each printed
 * answer with the one recorded beside it. LoadRecords turns the file into records of a colour,
 * eight board rows and one expected line. The single test feeds each position to RunEval through
 * string streams and counts every mismatch, showing only the first five in full.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "commands.h"

namespace pikarin {
namespace {

struct Record {
  int line = 0;
  std::string colour;
  std::string position;
  std::string expected;
};

// Expected outputs written by an independent implementation of the opponents' rules.
std::vector<Record> LoadRecords() {
  std::ifstream in(std::string(PIKARIN_TEST_DATA) + "/reference_positions.txt");
  std::vector<Record> records;
  std::string line;
  int number = 0;
  Record current;
  int rows = 0;
  while (std::getline(in, line)) {
    ++number;
    // Blank and '#' lines are skipped before any counting, so they may sit between a record's
    // rows.
    if (line.empty() || line[0] == '#') continue;
    if (line.starts_with("colour ")) {
      current = Record{number, line.substr(7), "", ""};
      rows = 0;
    } else if (rows < 8) {
      current.position += line + "\n";
      ++rows;
    } else {
      current.expected = line;
      records.push_back(current);
    }
  }
  return records;
}

TEST(ReferencePositions, EveryOpponentAgreesWithTheIndependentReading) {
  const auto records = LoadRecords();
  ASSERT_GE(records.size(), 100u);
  int disagreements = 0;
  for (const Record& record : records) {
    std::istringstream in(record.position);
    std::ostringstream out, err;
    ASSERT_EQ(RunEval({"--colour", record.colour}, in, out, err), 0) << err.str();
    std::string actual = out.str();
    // getline strips the newline from the expected line, so one trailing newline is dropped from
    // the output before comparing.
    if (!actual.empty() && actual.back() == '\n') actual.pop_back();
    // The counter goes up on every mismatch, but only the first five are printed.
    if (actual != record.expected && ++disagreements <= 5) {
      ADD_FAILURE() << "record at line " << record.line << ", colour " << record.colour << "\n"
                    << record.position << "expected " << record.expected << "\nactual   " << actual;
    }
  }
  EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace pikarin
