// Final match: the storming of the castle. D minor, 4/4 at 150, looped.
// A quaver ostinato in the low strings drives the whole piece.
// Form: intro (1-4), A on the brass (5-12), A on the organ an octave up with a new close
// (13-20), B on the organ over Gm-Dm-Eb-A (21-28), C building over Bb-C-Dm-A (29-36), A again
// with brass and organ together (37-44); its A major close leads back to the D of bar 1.
#include "arrange.h"
#include "pieces.h"

namespace pikarin::music {
namespace {

// The lead plays these eight bars at bars 5-12 and 37-44; the organ plays the first four an octave
// up at 13-16 and all eight an octave up at 37-44.
const Bars kTheme = {
    "d4/4> a4/4> g4/8 f4/8 e4/8 f4/8",
    "d4/2. r/8 d4/8",
    "e4/4> c5/4> bb4/8 a4/8 g4/8 a4/8",
    "e4/2 c#4/4 a3/4",
    "d4/4> a4/4> g4/8 f4/8 e4/8 f4/8",
    "d5/4> c5/8 bb4/8 a4/4 f4/4",
    "g4/4. a4/8 bb4/4 d5/4",
    "c#5/4> e5/4> a4/2",
};

// 4 + 8 + 24 + 8 = 44 bars, and every other part in this file also adds up to 44.
const Bars kLead = cat({rests(4, "r/1"), kTheme, rests(24, "r/1"), kTheme});

// octave only wraps a section in markers, so bars 13-16 sound above the lead's bars 5-8, while the
// new close at 17-20 is already written in the higher register.
const Bars kOrgan = cat({
    {"r/1", "r/1", "d4+f4+bb4/1", "c#4+e4+a4/1"},
    over("$1/1", {"d4+f4+a4", "d4+f4+bb4", "e4+g4+c5", "c#4+e4+a4", "d4+f4+a4", "d4+f4+bb4",
                  "d4+g4+bb4", "c#4+e4+a4"}),
    octave(1, {kTheme[0], kTheme[1], kTheme[2], kTheme[3]}),
    {"d5/4> a5/4> bb5/8 a5/8 g5/8 f5/8", "f5/4 d5/4 bb4/4 d5/4", "g5/4 f5/4 e5/4 c#5/4",
     "d5/2. r/4"},
    // B
    {"bb4/2 d5/2", "g5/2. f5/8 d5/8", "f5/4. e5/8 d5/2", "a4/2. r/4", "g5/2 bb5/2",
     "eb5/4. f5/8 g5/4 bb5/4", "a5/2. bb5/8 a5/8", "g5/4 f5/4 e5/4 c#5/4"},
    // C: a slow climb above the stabs
    {"d5/1", "f5/1", "e5/1", "g5/1", "f5/1", "a5/1", "a5/1", "c#6/1"},
    octave(1, kTheme),
});

// Eight quavers taken from a chord's three words in the order 1 2 3 1 2 3 1 2, with $1 and its >
// on quavers 1, 4 and 7.
constexpr const char* kOstinato = "$1/8> $2/8 $3/8 $1/8> $2/8 $3/8 $1/8> $2/8";
// For kDm, $1 is d2+d3, $2 is d3 and $3 is a2, so each bar begins d2+d3/8> d3/8 a2/8.
constexpr const char* kDm = "d2+d3 d3 a2";
constexpr const char* kBb = "bb1+bb2 bb2 f2";
constexpr const char* kC = "c2+c3 c3 g2";
constexpr const char* kA = "a1+a2 a2 e2";
constexpr const char* kGm = "g1+g2 g2 d2";
constexpr const char* kEb = "eb2+eb3 eb3 bb2";

// Bar 19 splits four quavers of Gm and four of A, and bar 20 is Dm. B and C then give each chord
// two bars.
const Bars kLowStrings = cat({
    over(kOstinato, {kDm, kDm, kBb, kA}),
    over(kOstinato, {kDm, kBb, kC, kA, kDm, kBb, kGm, kA}),
    over(kOstinato, {kDm, kBb, kC, kA, kDm, kBb}),
    {fill("$1/8> $2/8 $3/8 $1/8>", kGm) + " " + fill("$1/8> $2/8 $3/8 $1/8>", kA)},
    over(kOstinato, {kDm}),
    over(kOstinato, {kGm, kGm, kDm, kDm, kEb, kEb, kA, kA}),
    over(kOstinato, {kBb, kBb, kC, kC, kDm, kDm, kA, kA}),
    over(kOstinato, {kDm, kBb, kC, kA, kDm, kBb, kGm, kA}),
});

// Stab voicings.
constexpr const char* kSDm = "d3+a3+d4+f4";
constexpr const char* kSBb = "bb2+f3+bb3+d4";
constexpr const char* kSC = "c3+g3+c4+e4";
constexpr const char* kSA = "a2+e3+a3+c#4";
constexpr const char* kSGm = "g2+d3+g3+bb3";
constexpr const char* kSEb = "eb3+bb3+eb4+g4";

// Each pattern fills four beats: kDrive is 1.5 + 1.5 + 1, and kAnswer is 2 + 0.5 + 0.5 + 1.
constexpr const char* kOffbeat = "r/8 $1/8> r/4 r/8 $1/8> r/4";
constexpr const char* kPush = "$1/8> r/8 r/8 $1/8> r/4 $1/4>";
constexpr const char* kDrive = "$1/4.> $1/4.> $1/4>";
constexpr const char* kAnswer = "r/2 $1/8> $1/8 $1/4>";

// In C, bars 29-35 alternate kDrive and kAnswer on the same chord, two bars each for Bb, C and Dm.
// Bar 36 gives A four quavers and a half note.
const Bars kStabs = cat({
    {"r/1", "r/1", fill("$1/4> r/4 r/8 $1/8> r/4", kSBb), fill("$1/8> $1/8> r/4 $1/4> r/4", kSA)},
    over(kOffbeat, {kSDm, kSBb, kSC, kSA, kSDm, kSBb, kSGm, kSA}),
    over(kPush, {kSDm, kSBb, kSC, kSA, kSDm, kSBb}),
    {fill("$1/4> r/4", kSGm) + " " + fill("$1/4> r/4", kSA), fill("$1/2.> r/4", kSDm)},
    over(kOffbeat, {kSGm, kSGm, kSDm, kSDm, kSEb, kSEb, kSA, kSA}),
    {fill(kDrive, kSBb), fill(kAnswer, kSBb), fill(kDrive, kSC), fill(kAnswer, kSC),
     fill(kDrive, kSDm), fill(kAnswer, kSDm), fill(kDrive, kSA),
     fill("$1/8> $1/8> $1/8> $1/8> $1/2>", kSA)},
    over(kOffbeat, {kSDm, kSBb, kSC, kSA, kSDm, kSBb, kSGm, kSA}),
});

// Silent for twenty bars, then one chord per bar; B and C hold each chord for two bars, as the low
// strings do.
const Bars kChoir = cat({
    rests(20, "r/1"),
    over("$1/1", {"d4+g4+bb4", "d4+g4+bb4", "d4+f4+a4", "d4+f4+a4", "eb4+g4+bb4", "eb4+g4+bb4",
                  "c#4+e4+a4", "c#4+e4+a4"}),
    over("$1/1", {"d4+f4+bb4", "d4+f4+bb4", "e4+g4+c5", "e4+g4+c5", "d4+f4+a4", "d4+f4+a4",
                  "c#4+e4+a4", "c#4+e4+a4"}),
    over("$1/1", {"d4+f4+a4", "d4+f4+bb4", "e4+g4+c5", "c#4+e4+a4", "d4+f4+a4", "d4+f4+bb4",
                  "d4+g4+bb4", "c#4+e4+a4"}),
});

// A quarter, a quarter rest, two quavers and a quarter rest make 1 + 1 + 0.5 + 0.5 + 1 = 4 beats.
constexpr const char* kTimp = "$1/4> r/4 $1/8 $1/8 r/4";
constexpr const char* kTimpDrive = "$1/8> $1/8 $1/8 $1/8 $1/4> r/4";

// B (21-28) uses half notes, kTimpDrive fills bars 29-35, and bar 36 stands alone before the final
// A.
const Bars kTimpani = cat({
    {"d3/4> r/2.", "d3/4> r/2.", "d3/4> r/4 d3/8 d3/8 d3/4", "a2/16*8 a2/4> r/4"},
    over(kTimp, {"d3", "f2", "g2", "a2", "d3", "f2", "g2", "a2"}),
    over(kTimp, {"d3", "f2", "g2", "a2", "d3", "f2", "g2", "d3"}),
    over("$1/2> r/2", {"g2", "g2", "d3", "d3", "g2", "g2", "a2", "a2"}),
    over(kTimpDrive, {"f2", "f2", "g2", "g2", "d3", "d3", "a2"}),
    {"a2/16*12 a2/4>"},
    over(kTimp, {"d3", "f2", "g2", "a2", "d3", "f2", "g2", "a2"}),
});

const Bars kKickA = {"X..xX...X..xX..."};
const Bars kSnareA = {"....X.......X..."};
const Bars kHats = {"x.x.x.x.x.x.x.x."};

// Every line adds up to 44 bars, and a silent bar is written as a single '.'. The snare fills
// close the eight-bar blocks at 12, 20, 28, 35-36 and 44. Crashes fall on bars 5, 13, 21, 29, 33
// and 37.
const std::vector<DrumLine> kDrums = {
    // bass drum
    {36, 90,
     cat({{"X.......X.......", "X.......X.......", "X...X...X...X...", "X...X...X.xxX.xx"},
          times(7, kKickA),
          {"X..xX...X......."},
          times(7, kKickA),
          {"X..xX...X......."},
          times(8, {"X.........X....."}),
          times(8, {"X.x.X.x.X.x.X.x."}),
          times(7, kKickA),
          {"X..xX...X......."}})},
    // snare
    {38, 80,
     cat({{".", ".", "....o.......o...", "....x...xxxxXXXX"},
          times(7, kSnareA),
          {"....X...xxXXxxXX"},
          times(7, {"....X..o....X.o."}),
          {"....X...xxXXxxXX"},
          times(7, {"........X......."}),
          {"........X.xxXXXX"},
          times(6, kSnareA),
          {"x.x.x.x.xxxxXXXX", "xxxxxxxxXXXXXXXX"},
          times(7, kSnareA),
          {"....X...xxXXxxXX"}})},
    // floor tom
    {41, 84,
     cat({times(3, {"X.....x.X.....x."}),
          {"X.....x........."},
          rests(16, "."),
          times(8, {"....x.......x..."}),
          times(8, {"X..X..X.X..X..X."}),
          rests(8, ".")})},
    // closed hi-hat, then the ride in the second A and B
    {42, 66, cat({rests(4, "."), times(8, kHats), rests(16, "."), times(16, kHats)})},
    {51, 70,
     cat({rests(12, "."), times(8, {"x.x.x.x.x.x.x.x."}), times(8, {"x...x...x...x..."}),
          rests(16, ".")})},
    // crash at the start of each section
    {49, 84,
     cat({rests(4, "."),
          {"X"},
          rests(7, "."),
          {"X"},
          rests(7, "."),
          {"X"},
          rests(7, "."),
          {"X"},
          rests(3, "."),
          {"X"},
          rests(3, "."),
          {"X"},
          rests(7, ".")})},
};

}  // namespace

Score castleTheme() {
  Score score("Castle theme", 4, 150);
  score.part({.name = "Brass lead",
              .program = 61,
              .volume = 108,
              .pan = 56,
              .reverb = 50,
              .velocity = 100,
              .gate = 90},
             kLead);
  score.part({.name = "Organ",
              .program = 19,
              .volume = 84,
              .pan = 72,
              .reverb = 70,
              .velocity = 86,
              .gate = 94},
             kOrgan);
  score.part({.name = "Low strings",
              .program = 48,
              .volume = 100,
              .pan = 44,
              .reverb = 40,
              .velocity = 88,
              .gate = 70},
             kLowStrings);
  score.part({.name = "Brass stabs",
              .program = 57,
              .volume = 92,
              .pan = 84,
              .reverb = 45,
              .velocity = 96,
              .gate = 60},
             kStabs);
  score.part({.name = "Choir",
              .program = 52,
              .volume = 72,
              .pan = 64,
              .reverb = 80,
              .velocity = 70,
              .gate = 97},
             kChoir);
  score.part({.name = "Timpani",
              .program = 47,
              .volume = 96,
              .pan = 64,
              .reverb = 50,
              .velocity = 92,
              .gate = 95},
             kTimpani);
  score.drums("Drums", 96, 40, kDrums);
  return score;
}

}  // namespace pikarin::music
