// Ending theme: calm and bittersweet. F major, 4/4 at 76, looped.
// The borrowed B flat minor chord gives the bittersweet turn.
// Form: piano intro (1-2), A on the flute (3-10), A varied with a cello line beneath (11-18),
// B sung by the cello (19-26), A once more (27-30), and a close on C7 (31-32) that leads back
// to the F of bar 1.
#include "arrange.h"
#include "pieces.h"

namespace pikarin::music {
namespace {

// Piano voicings, lowest first.
constexpr const char* kF = "f2 c3 a3 c4 f4";
// Every voicing has exactly five words, because kArp and kArpB use $1 to $5 and fill throws when a
// pattern names a word the chord lacks.
constexpr const char* kBbOverF = "f2 bb2 d3 f3 bb3";
constexpr const char* kCOverE = "e2 c3 g3 c4 e4";
constexpr const char* kDm = "d2 a2 f3 a3 d4";
constexpr const char* kBb = "bb1 f2 d3 f3 bb3";
constexpr const char* kFOverA = "a2 c3 f3 a3 c4";
constexpr const char* kGm7 = "g2 d3 f3 bb3 d4";
constexpr const char* kC7 = "c2 g2 bb2 e3 g3";
constexpr const char* kAm = "a2 e3 a3 c4 e4";
constexpr const char* kBbm = "bb1 f2 db3 f3 bb3";
constexpr const char* kFOverC = "c2 a2 c3 f3 a3";
constexpr const char* kAm7 = "a2 e3 g3 c4 e4";
constexpr const char* kDm7 = "d2 a2 c3 f3 a3";
constexpr const char* kC7sus = "c2 g2 bb2 f3 g3";

// One pedal per harmony; the arpeggio rises and falls within the bar.
constexpr const char* kArp = "ped $1/8 $2/8 $3/8 $4/8 $5/8 $4/8 $3/8 $2/8";
// The same eight quavers with the five notes in a different order; only the seven bars from 19 to
// 25 use it.
constexpr const char* kArpB = "ped $1/8 $2/8 $3/8 $5/8 $4/8 $2/8 $3/8 $5/8";
// Half a bar of four quavers from the lowest four notes, so two of them make one bar.
constexpr const char* kHalf = "ped $1/8 $2/8 $3/8 $4/8";

// split(kGm7, kC7) gives one bar with four quavers of each chord, and each half opens with its own
// ped.
std::string split(const char* first, const char* second) {
  return fill(kHalf, first) + " " + fill(kHalf, second);
}

// The sections have 2 + 8 + 6 + 2 + 7 + 1 + 5 + 1 = 32 bars, and the flute, cello and strings
// parts below also add up to 32.
const Bars kPiano = cat({
    over(kArp, {kF, kBbOverF}),
    over(kArp, {kF, kCOverE, kDm, kBb, kFOverA, kGm7, kC7, kF}),
    over(kArp, {kF, kAm, kDm, kBbm, kFOverC, kDm}),
    {split(kGm7, kC7), fill(kArp, kF)},
    over(kArpB, {kBb, kBbm, kAm7, kDm7, kGm7, kAm7, kBb}),
    {split(kC7sus, kC7)},
    over(kArp, {kF, kCOverE, kDm, kBb, kBbm}),
    {split(kC7sus, kC7)},
});

// The flute plays these four bars at bars 3-6 and again at bars 27-30.
const Bars kThemeOpening = {
    "a4/4 c5/4 f5/4. e5/8",
    "e5/2 d5/8 c5/8 g4/4",
    "a4/4 d5/4 f5/4. e5/8",
    "d5/2. c5/8 bb4/8",
};

// Bars 11-18 restate A with a db5 at bar 14 over the piano's B flat minor; the flute then rests
// through bars 19-23 while the cello leads.
const Bars kFlute = cat({
    rests(2, "r/1"),
    kThemeOpening,
    {"c5/4. a4/8 a5/4. g5/8", "f5/2 e5/8 d5/8 bb4/4", "c5/4 g5/4 e5/4. c5/8", "f5/2. r/4"},
    {"a4/4 c5/4 f5/4. e5/8", "e5/2 d5/8 c5/8 a4/4", "a4/4 d5/4 f5/4. g5/8", "f5/2 db5/4. c5/8",
     "c5/2 a4/4 c5/4", "d5/4. e5/8 f5/4 a5/4", "bb5/4. a5/8 g5/4 e5/4", "f5/2 c5/4 a4/4"},
    rests(5, "r/1"),
    {"r/2 c5/4 e5/4", "f5/2 d5/4 bb4/4", "c5/1"},
    kThemeOpening,
    {"f5/2 db5/4. c5/8", "c5/2 bb4/4 r/4"},
});

// Silent for ten bars; the v76, v94 and v76 words open the cello's three sections at bars 11, 19
// and 27.
const Bars kCello = cat({
    rests(10, "r/1"),
    {"v76 c4/1", "c4/2 b3/2", "a3/1", "bb3/2 db4/2", "c4/1", "a3/2 f3/2", "g3/2 bb3/2", "a3/1"},
    {"v94 f3/4 bb3/4 d4/2", "db4/2. c4/4", "c4/4. e4/8 a4/2", "f4/2 e4/4 d4/4", "bb3/2 d4/4 f4/4",
     "e4/2. c4/4", "d4/4. c4/8 bb3/4 f4/4", "f4/2 e4/2"},
    {"v76 a3/1", "g3/1", "f3/1", "f3/2 d3/2", "f3/2 db3/2", "c3/2 e3/4 r/4"},
});

// One sustained three-note chord per bar following the piano's harmony, except bars 17, 26 and 32,
// which hold two half-bar chords like the piano's split bars.
const Bars kStrings = cat({
    rests(2, "r/1"),
    over("$1/1", {"f3+a3+c4", "e3+g3+c4", "d3+f3+a3", "d3+f3+bb3", "c3+f3+a3", "f3+bb3+d4",
                  "e3+g3+bb3", "f3+a3+c4"}),
    over("$1/1", {"f3+a3+c4", "e3+a3+c4", "d3+f3+a3", "db3+f3+bb3", "c3+f3+a3", "d3+f3+a3"}),
    {"f3+bb3+d4/2 e3+g3+bb3/2", "f3+a3+c4/1"},
    over("$1/1",
         {"d3+f3+bb3", "db3+f3+bb3", "e3+g3+c4", "f3+a3+c4", "f3+bb3+d4", "e3+g3+c4", "d3+f3+bb3"}),
    {"f3+g3+bb3/2 e3+g3+bb3/2"},
    over("$1/1", {"f3+a3+c4", "e3+g3+c4", "d3+f3+a3", "d3+f3+bb3", "db3+f3+bb3"}),
    {"f3+g3+bb3/2 e3+g3+bb3/2"},
});

}  // namespace

Score endingTheme() {
  Score score("Ending theme", 4, 76);
  score.part({.name = "Flute",
              .program = 73,
              .volume = 116,
              .pan = 72,
              .reverb = 70,
              .velocity = 98,
              .gate = 92},
             kFlute);
  score.part({.name = "Piano",
              .program = 0,
              .volume = 112,
              .pan = 58,
              .reverb = 60,
              .velocity = 82,
              .gate = 95},
             kPiano);
  score.part({.name = "Cello",
              .program = 42,
              .volume = 104,
              .pan = 48,
              .reverb = 70,
              .velocity = 84,
              .gate = 96},
             kCello);
  score.part({.name = "Strings",
              .program = 49,
              .volume = 84,
              .pan = 80,
              .reverb = 80,
              .velocity = 72,
              .gate = 97},
             kStrings);
  return score;
}

}  // namespace pikarin::music
