// Match theme, A minor with Phrygian colour (Am-G-F-E and the B flat), 3/4 at 140, looped.
// The strummed guitar swings between 6/8 and 3/4 accents, as Spanish dances do.
// Form: intro (1-4), A (5-12) and its answer (13-20) on the lead guitar, B sung by the strings
// (21-36), a guitar falseta over E (37-44), A again with violins (45-52), and the intro
// cadence back to E (53-56), which leads into bar 1.
#include "arrange.h"
#include "pieces.h"

namespace pikarin::music {
namespace {

// Guitar voicings.
constexpr const char* kAm = "a2+e3+a3+c4+e4";
constexpr const char* kG = "g2+b2+d3+g3+b3";
constexpr const char* kF = "f2+c3+f3+a3+c4";
// With six notes, this is the widest voicing here. At the rhythm guitar's strum of 10, its top
// note starts 50 ticks after the bottom, if voices count from zero.
constexpr const char* kE = "e2+b2+e3+g#3+b3+e4";
constexpr const char* kDm = "d3+a3+d4+f4";
constexpr const char* kBb = "bb2+f3+bb3+d4";

// Each pattern fills one 3/4 bar: six eighths, or eighth, two sixteenths, eighth, eighth, quarter.
// kLight and kStab likewise come to three quarters.
constexpr const char* kSixEight = "$1/8> $1/8 $1/8 $1/8> $1/8 $1/8";
constexpr const char* kThreeFour = "$1/8> $1/16 $1/16 $1/8 $1/8> $1/4";
constexpr const char* kLight = "$1/4> r/4 $1/4";
constexpr const char* kStab = "$1/4> r/2";

// Returns one bar per chord. The first bar uses kSixEight and the patterns alternate from there,
// so every call restarts on the 6/8 accent.
Bars strum(std::initializer_list<std::string_view> chords) {
  // Alternating accents: the hemiola of the Spanish three-time dances.
  Bars out;
  bool six = true;
  for (std::string_view chord : chords) {
    out.push_back(fill(six ? kSixEight : kThreeFour, chord));
    six = !six;
  }
  return out;
}

// Am and F take the 6/8 pattern; G and E take the 3/4 one.
const Bars kIntroChords = strum({kAm, kG, kF, kE});

// The lead plays this at bars 13–20 and 45–52, and the violins play it at 45–52, so in the last A
// the violins double the lead.
const Bars kAnswer = {
    "e5/8> f5/16 e5/16 d5/8 c5/8 b4/8 c5/8",  "a4/8 c5/8 e5/8 a5/8 g5/8 f5/8",
    "g5/8> a5/16 g5/16 f5/8 e5/8 d5/8 e5/8",  "d5/4 b4/8 d5/8 g5/4",
    "a5/8> bb5/16 a5/16 g5/8 f5/8 e5/8 f5/8", "d5/4 a4/8 f5/8 e5/8 d5/8",
    "e5/8> f5/8 g#5/8 a5/8 b5/8 g#5/8",       "a5/4 e5/8 c5/8 a4/4",
};

// Every part must come to the same bar count or Score::part throws. The lead is 4 + 8 + 8 + 16 + 8
// + 8 + 4 = 56 bars.
const Bars kLead = cat({
    rests(4, "r/2."),
    // A
    {"e5/8> f5/16 e5/16 d5/8 c5/8 b4/8 c5/8", "a4/4 e4/8 a4/8 c5/4",
     "d5/8> e5/16 d5/16 c5/8 b4/8 a4/8 b4/8", "g4/4 d4/8 g4/8 b4/4",
     "c5/8> d5/16 c5/16 bb4/8 a4/8 g4/8 a4/8", "f4/4 a4/8 c5/8 f5/4",
     "e5/8> f5/8 g#5/8 f5/8 e5/8 d5/8", "e5/4. d5/16 c5/16 b4/8 g#4/8"},
    kAnswer,
    rests(16, "r/2."),
    // falseta over E
    {"e4/8 f4/8 g#4/8 a4/8 b4/8 c5/8", "d5/16 c5/16 b4/16 c5/16 a4/8 f4/8 a4/8 c5/8",
     "b4/8 g#4/8 e4/8 g#4/8 b4/8 e5/8", "f5/8> e5/16 f5/16 e5/8 d5/8 c5/8 b4/8",
     "a4/8 d5/8 f5/8 a5/8 g5/8 f5/8", "e5/8 f5/8 g#5/8 b5/8 a5/8 g#5/8",
     "a5/8> g#5/16 a5/16 f5/8 e5/8 d5/8 c5/8", "b4/4 g#4/8 f4/8 e4/4"},
    kAnswer,
    {"e5/8> f5/16 e5/16 d5/8 c5/8 b4/8 c5/8", "d5/8> e5/16 d5/16 c5/8 b4/8 a4/8 b4/8",
     "c5/8> d5/16 c5/16 bb4/8 a4/8 g4/8 a4/8", "b4/8 a4/8 g#4/8 f4/8 e4/4"},
});

// Also 56 bars: the intro, six eight-bar sections, then the intro again, which returns to E for
// the loop.
const Bars kRhythm = cat({
    kIntroChords,
    strum({kAm, kAm, kG, kG, kF, kF, kE, kE}),
    strum({kAm, kAm, kG, kG, kF, kDm, kE, kAm}),
    over(kLight, {kDm, kDm, kAm, kAm, kBb, kBb, kE, kE}),
    over(kLight, {kDm, kDm, kAm, kAm, kF, kE, kAm, kE}),
    over(kStab, {kE, kF, kE, kF, kDm, kE, kF, kE}),
    strum({kAm, kAm, kG, kG, kF, kDm, kE, kAm}),
    kIntroChords,
});

// 12 + 8 + 16 + 6 + 2 + 8 + 4 = 56 bars. The counterline enters with the lead's answer at bar 13.
const Bars kViolins = cat({
    rests(12, "r/2."),
    // a quiet counterline under the answer
    {"c5/2.", "e5/2.", "d5/2.", "b4/2.", "c5/2.", "d5/2.", "b4/2.", "c5/2."},
    // B
    {"v92 a5/2.", "g5/8 f5/8 e5/8 f5/8 d5/4", "e5/2 c5/4", "a4/2 e5/4", "f5/2.",
     "d5/8 e5/8 f5/8 g5/8 f5/4", "e5/2 g#5/4", "b5/4 a5/8 g#5/8 f5/8 e5/8"},
    {"a5/2.", "g5/8 f5/8 e5/8 f5/8 a5/4", "c6/2 b5/4", "a5/4 e5/4 c5/4", "d5/4. e5/8 f5/4",
     "g#5/4. f5/8 e5/4", "a5/2.", "r/4 b4/4 g#4/4 v80"},
    rests(6, "r/2."),
    {"e5/2.", "g#5/2."},
    kAnswer,
    {"e5/2.", "d5/2.", "c5/2.", "b4/2."},
});

// Sustained chords, one per bar, follow the guitar's harmony; the B flat chords fall on bars 25
// and 26 as they do there.
const Bars kPad = cat({
    rests(4, "r/2."),
    over("$1/2.", {"a3+c4+e4", "a3+c4+e4", "g3+b3+d4", "g3+b3+d4", "f3+a3+c4", "f3+a3+c4",
                   "e3+g#3+b3", "e3+g#3+b3"}),
    over("$1/2.", {"a3+c4+e4", "a3+c4+e4", "g3+b3+d4", "g3+b3+d4", "f3+a3+c4", "d3+f3+a3",
                   "e3+g#3+b3", "a3+c4+e4"}),
    over("$1/2.", {"d3+f3+a3", "d3+f3+a3", "a3+c4+e4", "a3+c4+e4", "d3+f3+bb3", "d3+f3+bb3",
                   "e3+g#3+b3", "e3+g#3+b3"}),
    over("$1/2.", {"d3+f3+a3", "d3+f3+a3", "a3+c4+e4", "a3+c4+e4", "f3+a3+c4", "e3+g#3+b3",
                   "a3+c4+e4", "e3+g#3+b3"}),
    over("$1/2.", {"e3+b3", "f3+c4", "e3+b3", "f3+c4", "d3+a3", "e3+b3", "f3+c4", "e3+b3"}),
    over("$1/2.", {"a3+c4+e4", "a3+c4+e4", "g3+b3+d4", "g3+b3+d4", "f3+a3+c4", "d3+f3+a3",
                   "e3+g#3+b3", "a3+c4+e4"}),
    over("$1/2.", {"a3+c4+e4", "g3+b3+d4", "f3+a3+c4", "e3+g#3+b3"}),
});

// Both bass figures fill a 3/4 bar: two dotted quarters, or a quarter, a quarter rest and a half.
constexpr const char* kBassSway = "$1/4.> $2/4.";
constexpr const char* kBassWalk = "$1/4> r/4 $2/4";

const Bars kBass = cat({
    over(kBassSway, {"a2 e2", "g2 d2", "f2 c3", "e2 b2"}),
    over(kBassSway, {"a2 e2", "a2 c3", "g2 d2", "g2 b2", "f2 c3", "f2 a2", "e2 b2", "e2 g#2"}),
    over(kBassSway, {"a2 e2", "a2 c3", "g2 d2", "g2 b2", "f2 c3", "d2 a2", "e2 b2", "a2 e2"}),
    over(kBassWalk, {"d2 a2", "d2 f2", "a2 e2", "a2 c3", "bb1 f2", "bb1 d2", "e2 b2", "e2 g#2"}),
    over(kBassWalk, {"d2 a2", "d2 f2", "a2 e2", "a2 c3", "f2 c3", "e2 b2", "a2 e2", "e2 b2"}),
    over("$1/2.>", {"e2", "f2", "e2", "f2", "d2", "e2", "f2", "e2"}),
    over(kBassSway, {"a2 e2", "a2 c3", "g2 d2", "g2 b2", "f2 c3", "d2 a2", "e2 b2", "a2 e2"}),
    over(kBassSway, {"a2 e2", "g2 d2", "f2 c3", "e2 b2"}),
});

// Alternates two bars, so twice(a, b, n) comes to 2n bars.
Bars twice(const char* first, const char* second, int pairs) {
  return times(pairs, {first, second});
}

// Keys are General MIDI percussion notes, each paired with its velocity. Score::drums checks each
// line against the tuned parts, so each must total 56 bars; for the castanets that is 4 + 6 × 8 +
// 4.
const std::vector<DrumLine> kPercussion = {
    // castanets
    {85, 70,
     cat({twice("X.xx.xX.xx.x", "X.x.X.x.xxX.", 2),
          twice("X...x.X...x.", "X...X...x.x.", 4),
          twice("X.xx.xX.xx.x", "X.x.X.x.xxX.", 4),
          twice("X...........", "X.....x.....", 4),
          twice("X.....x.x...", "X...x...x...", 4),
          twice("xxxxX.xxxxX.", "X.x.X.x.X.x.", 4),
          twice("X.xx.xX.xx.x", "X.x.X.x.xxX.", 4),
          {"X.xx.xX.xx.x", "X.x.X.x.xxX.", "X.xx.xX.xx.x", "xxxxxxxxX.X."}})},
    // hand claps
    {39, 64,
     cat({twice("......X.....", "....x...X...", 2), rests(8, "."),
          twice("......x.....", "....x...x...", 4), rests(16, "."),
          twice("x.x...X.x...", "x...x.x.X...", 4), rests(8, "."),
          twice("......X.....", "....x...X...", 2)})},
    // low and high conga, in the place of a cajon
    {64, 78,
     cat({twice("X.....X.....", "X.......x...", 2), twice("X.....o.....", "X.......o...", 8),
          twice("x...........", "x.....o.....", 8), twice("X.....o.o...", "X...o...o...", 4),
          twice("X.....X.....", "X.......x...", 6)})},
    {63, 66,
     cat({twice("..x.x.....x.", "..x.x...x.x.", 2), twice("..o.x.....o.", "..o.x...o.o.", 8),
          rests(16, "."), twice("..x.x.x...x.", "..x.x.x.x.x.", 4),
          twice("..x.x.....x.", "..x.x...x.x.", 6)})},
    // tambourine
    {54, 52,
     cat({rests(12, "."), twice("..x...x...x.", "..x...x...x.", 4), rests(24, "."),
          twice("..x...x...x.", "..x...x...x.", 6)})},
};

}  // namespace

Score matchTheme() {
  // In 3/4 at 140 bpm, a bar is 1440 ticks. So 56 bars make 80,640 ticks, or 168 beats, which is
  // 72 seconds per pass.
  Score score("Match theme", 3, 140);
  // Parts take channels in call order: lead 0, rhythm 1, violins 2, strings 3, bass 4, with drums
  // fixed on 9. The General MIDI programs, counted from zero, are 24 nylon guitar, 48 and 49 the
  // two string ensembles, and 32 acoustic bass.
  score.part({.name = "Lead guitar",
              .program = 24,
              .volume = 112,
              .pan = 50,
              .reverb = 50,
              .velocity = 96,
              .gate = 92},
             kLead);
  score.part({.name = "Rhythm guitar",
              .program = 24,
              .volume = 88,
              .pan = 80,
              .reverb = 45,
              .velocity = 74,
              .gate = 80,
              .strum = 10},
             kRhythm);
  score.part({.name = "Violins",
              .program = 48,
              .volume = 92,
              .pan = 88,
              .reverb = 60,
              .velocity = 72,
              .gate = 96},
             kViolins);
  score.part({.name = "Strings",
              .program = 49,
              .volume = 70,
              .pan = 40,
              .reverb = 60,
              .velocity = 66,
              .gate = 97},
             kPad);
  score.part({.name = "Bass",
              .program = 32,
              .volume = 100,
              .pan = 64,
              .reverb = 30,
              .velocity = 92,
              .gate = 85},
             kBass);
  // The kit's program 0 and gate 100 are set inside Score::drums.
  score.drums("Hand percussion", 90, 40, kPercussion);
  return score;
}

}  // namespace pikarin::music
