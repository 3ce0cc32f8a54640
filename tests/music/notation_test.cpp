/*
 * Tests the text notation that turns bars of written notes into timed MIDI notes: pitch names to
 * keys, durations to ticks, carried-over durations, rests, marks, chords, ties, pedal and drum
 * grids, plus the arrangement helpers that build bars from patterns. Each test parses with
 * parseLine or parseGrid and compares the result through timed, which keeps only tick, length, key
 * and velocity so a whole line can be checked as one vector. kPlain is the style most tests share;
 * operator== and PrintTo let gtest compare Timed values and print them on failure.
 */
#include "notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arrange.h"

namespace {

using pikarin::music::Bars;
using pikarin::music::Line;
using pikarin::music::parseDuration;
using pikarin::music::parseGrid;
using pikarin::music::parseLine;
using pikarin::music::parsePitch;

// A bar of 1920 ticks makes a quarter 480, a quaver 240 and a semiquaver 120, the values the
// duration table below expects.
constexpr std::uint32_t kBar = 1920;  // 4/4
// In these tests the second value is the velocity notes get without a v directive, and the third
// the percentage of each duration that sounds: 100 here keeps lengths equal to durations, while 90
// turns a 480-tick quarter into 432.
const pikarin::music::LineStyle kPlain{kBar, 80, 100};

// Voice and other note fields are left out, so tests check them separately where they matter.
struct Timed {
  std::uint32_t tick;
  std::uint32_t length;
  int key;
  int velocity;
};

std::vector<Timed> timed(const Line& line) {
  std::vector<Timed> out;
  out.reserve(line.notes.size());
  for (const auto& note : line.notes)
    out.push_back({note.tick, note.length, note.key, note.velocity});
  return out;
}

// Needed for EXPECT_EQ on vectors of Timed; all four fields must match.
bool operator==(const Timed& a, const Timed& b) {
  return a.tick == b.tick && a.length == b.length && a.key == b.key && a.velocity == b.velocity;
}

// gtest looks for PrintTo in the value's namespace, so failures print each note as {tick, length,
// key, velocity} instead of raw bytes.
void PrintTo(const Timed& n, std::ostream* out) {
  *out << "{" << n.tick << ", " << n.length << ", " << n.key << ", " << n.velocity << "}";
}

TEST(Notation, PitchesAndDurations) {
  // With c4 at 60, c-1 is 0 and g9 is 127, the two ends of the MIDI key range; sharps and flats
  // cross letter boundaries, so cb4 equals b3 (59) and e#4 is 65.
  const std::pair<const char*, int> pitches[] = {
      {"c4", 60},  {"a4", 69},  {"c#4", 61}, {"bb3", 58}, {"b3", 59},
      {"cb4", 59}, {"e#4", 65}, {"c-1", 0},  {"g9", 127},
  };
  for (const auto& [text, key] : pitches) EXPECT_EQ(parsePitch(text), key) << text;

  // A dot adds half the value (2. is 960 + 480 = 1440) and t takes two thirds (8t is 240 * 2 / 3 =
  // 160).
  const std::pair<const char*, std::uint32_t> durations[] = {
      {"1", 1920}, {"2.", 1440}, {"4", 480}, {"8.", 360}, {"8t", 160}, {"16", 120}, {"32", 60},
  };
  for (const auto& [text, ticks] : durations) EXPECT_EQ(parseDuration(text), ticks) << text;

  // Rejected: an unknown letter, a missing or incomplete octave, keys past 127 (g#9 would be 128),
  // trailing text and an upper-case letter.
  for (const char* bad : {"h4", "c", "c#", "c10", "g#9", "c4x", "B4"}) {
    EXPECT_THROW(parsePitch(bad), std::invalid_argument) << bad;
  }
  // Rejected: an empty text, 3, 0, 64, a trailing letter and a double dot.
  for (const char* bad : {"", "3", "0", "64", "4x", "4.."}) {
    EXPECT_THROW(parseDuration(bad), std::invalid_argument) << bad;
  }
}

TEST(Notation, DurationsCarryOverAndRestsAdvanceTime) {
  // d4 has no duration, so it keeps the quaver from c4 and starts at 240; the half rest adds no
  // note but takes the line from 960 to the full 1920.
  const Line line = parseLine({"c4/8 d4 e4/4 r/2"}, kPlain);
  EXPECT_EQ(timed(line),
            (std::vector<Timed>{{0, 240, 60, 80}, {240, 240, 62, 80}, {480, 480, 64, 80}}));
  EXPECT_EQ(line.length, kBar);
}

TEST(Notation, MarksAndDirectivesShapeEachNote) {
  // With a 90% gate, the accented quarter sounds 480 * 0.9 = 432 at velocity 50 + 20, o+1 raises
  // c4 from 60 to 72 until o0 resets it, and *2 plays the quaver at 960 and again at 1200, each
  // 240 * 0.9 = 216.
  const Line line = parseLine({"v50 c4/4' o+1 c4/4> o0 c4/8*2 r/4"}, {kBar, 80, 90});
  EXPECT_EQ(timed(line), (std::vector<Timed>{{0, 240, 60, 50},    // staccato: half sounds
                                             {480, 432, 72, 70},  // octave up, accented
                                             {960, 216, 60, 50},  // repeated quavers
                                             {1200, 216, 60, 50}}));
}

TEST(Notation, ChordsKeepTheirVoicesAndTiesJoinAcrossBarLines) {
  // At one tick the chord's notes come out in key order, 60 before 64, with voices 0 and 1. The
  // tie joins g4 from 960 across the bar line through both quarters of bar 2 into one note of 960
  // + 480 + 480 = 1920, and b4's two tied quarters make 960 from 1920.
  const Line line = parseLine({"e4+c4/2 g4/2~", "g4+b4/4~ g4+b4/4 r/2"}, kPlain);
  EXPECT_EQ(timed(line),
            (std::vector<Timed>{
                {0, 960, 60, 80}, {0, 960, 64, 80}, {960, 1920, 67, 80}, {1920, 960, 71, 80}}));
  EXPECT_EQ(line.notes[0].voice, 0);
  EXPECT_EQ(line.notes[1].voice, 1);
}

TEST(Notation, PedalMarksPressLiftAndReleaseAtTheEnd) {
  // ped at 0 presses, the second ped at 960 lifts and presses again, and ped0 at the start of bar
  // 2 lifts, giving four events.
  const Line line = parseLine({"ped c4/2 ped e4/2", "ped0 g4/1"}, kPlain);
  ASSERT_EQ(line.pedal.size(), 4u);
  EXPECT_TRUE(line.pedal[0].down);
  EXPECT_EQ(line.pedal[0].tick, 0u);
  EXPECT_FALSE(line.pedal[1].down);
  EXPECT_EQ(line.pedal[1].tick, 960u);
  EXPECT_TRUE(line.pedal[2].down);
  EXPECT_GT(line.pedal[2].tick, 960u);  // lifted before pressing again
  EXPECT_FALSE(line.pedal[3].down);
  EXPECT_EQ(line.pedal[3].tick, kBar);

  // A line that ends with the pedal still down gets a lift at its end tick.
  const Line held = parseLine({"ped c4/1"}, kPlain);
  ASSERT_EQ(held.pedal.size(), 2u);
  EXPECT_FALSE(held.pedal.back().down);
  EXPECT_EQ(held.pedal.back().tick, kBar);
}

TEST(Notation, MistakesAreReportedWithTheirBar) {
  // Each case must throw std::invalid_argument whose message names the bar at fault; cases without
  // a note cover a zero repeat count and an unknown pitch letter.
  const std::pair<Bars, const char*> cases[] = {
      {{"c4/2 d4/4"}, "bar 1"},               // too short
      {{"c4/1", "c4/2 d4/2 e4/4"}, "bar 2"},  // too long
      {{"c4/2~ r/2"}, "bar 1"},               // tie into a rest
      {{"c4/2~ d4/2"}, "bar 1"},              // tie to another pitch
      {{"c4/1~"}, "bar 1"},                   // tie past the end
      {{"c4+c4/1"}, "bar 1"},                 // same pitch twice
      {{"c4/4*0 c4/1"}, "bar 1"},
      {{"c4/1", "x4/1"}, "bar 2"},
      {{"o+9 c4/1"}, "bar 1"},  // shifted out of range
  };
  for (const auto& [bars, where] : cases) {
    try {
      parseLine(bars, kPlain);
      // Reached only when parseLine accepted the bars; the last bar is printed to identify the
      // case.
      ADD_FAILURE() << "accepted: " << bars.back();
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
    }
  }
}

TEST(Notation, DrumGridsPlaceHitsOnEqualSteps) {
  // The space is skipped, so bar 1 has eight steps of 240: X at 0 sounds at 105, x at 480 at the
  // given 80, o at 960 at 44. Bar 2's single step fills the bar, so its hit is at 1920. Each hit
  // lasts half a step: 120 in bar 1, 960 in bar 2.
  const Line line = parseGrid({"X.x. o...", "x"}, 38, kBar, 80);
  EXPECT_EQ(timed(line),
            (std::vector<Timed>{
                {0, 120, 38, 105}, {480, 120, 38, 80}, {960, 120, 38, 44}, {1920, 960, 38, 80}}));
  EXPECT_EQ(line.length, 2 * kBar);
  EXPECT_THROW(parseGrid({"x.x.x.x"}, 38, kBar, 80), std::invalid_argument);  // 7 steps
  // y is not a grid mark, and an empty bar has no steps.
  EXPECT_THROW(parseGrid({"x.y."}, 38, kBar, 80), std::invalid_argument);
  EXPECT_THROW(parseGrid({""}, 38, kBar, 80), std::invalid_argument);
}

TEST(Arrange, PatternsAreFilledPerChord) {
  // fill replaces each $n by the chord's nth note and keeps the pattern's durations: $1 c3, $3 g3,
  // $2 e3. A reference past the chord's notes, like $4 of three, throws.
  EXPECT_EQ(pikarin::music::fill("$1/4 $3/4 $2/2", "c3 e3 g3"), "c3/4 g3/4 e3/2");
  // over fills the pattern once for each chord and gives one bar per chord; a chord written with +
  // stays one token.
  EXPECT_EQ(pikarin::music::over("$1/2 $1/2", {"a2+e3", "d3"}),
            (Bars{"a2+e3/2 a2+e3/2", "d3/2 d3/2"}));
  EXPECT_THROW(pikarin::music::fill("$1 $4", "c3 e3 g3"), std::invalid_argument);
  EXPECT_EQ(pikarin::music::cat(
                {{"a"}, pikarin::music::times(2, {"b", "c"}), pikarin::music::rests(1, "r/1")}),
            (Bars{"a", "b", "c", "b", "c", "r/1"}));
  // An octave shift applies to the section alone.
  const Bars shifted = pikarin::music::cat({pikarin::music::octave(1, {"c4/1"}), {"c4/1"}});
  // octave(1, ...) raises only its own section, so the first c4 becomes 72 and the following one
  // stays 60.
  const Line line = parseLine(shifted, kPlain);
  ASSERT_EQ(line.notes.size(), 2u);
  EXPECT_EQ(line.notes[0].key, 72);
  EXPECT_EQ(line.notes[1].key, 60);
}

}  // namespace
