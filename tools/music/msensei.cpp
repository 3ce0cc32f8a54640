// Title fanfare, C major, 4/4 at 132, played once.
// Form: call (1-2), A (3-10), B on the relative minor with the melody in the strings and horns
// (11-16), coda with a borrowed F minor and a broadening to a held final chord (17-20).
#include "arrange.h"
#include "pieces.h"

namespace pikarin::music {
namespace {

// One string per bar, twenty bars, each of which must add up to exactly one 4/4 bar. In bar 1,
// "g4/8t g4 g4" is three triplet quavers, one beat in all; the two g4s with no duration reuse /8t.
// With the accented crotchet, each half of the bar is two beats.
const Bars kTrumpet = {
    // call
    "g4/8t g4 g4 c5/4> g4/8t g4 g4 e5/4>",
    "f5/8t f5 f5 a5/4> g5/2>",
    // A
    "c5/8. e5/16 g5/4 g5/8. a5/16 g5/4",
    "a5/4 f5/8 a5/8 g5/2",
    "e5/8. f5/16 g5/4 c6/4. b5/8",
    "a5/4 g5/4 d5/2",
    "c5/8. e5/16 g5/4 g5/8. a5/16 g5/4",
    "a5/4 c6/8 b5/8 a5/4 f5/4",
    "g5/8. f5/16 e5/8. d5/16 d5/4 b4/4",
    "c5/4 g4/8. g4/16 c5/4 r/4",
    // B: the strings sing, the trumpet comes back for the climb
    "r/1",
    "r/1",
    "r/1",
    "r/1",
    "a5/4 b5/4 c6/4 d6/4",
    "d6/2.> r/4",
    // coda
    "c6/4. b5/8 a5/4 g5/4",
    "a5/4 f5/4 ab5/4 f5/4",
    "g5/4 e5/8 c5/8 d5/4 e5/8t f5 g5",
    "c6/2.> r/4",
};

// Chords are pitches joined by '+'. In bar 10, "e4+g4/4 r/8. e4+g4/16 e4+g4/4 r/4" is 1 + 3/4 +
// 1/4 + 1 + 1 beats, the same rhythm as the trumpet, timpani and low strings in that bar.
const Bars kHorns = {
    "r/4 c4+e4+g4/4> r/4 c4+e4+g4/4>",
    "r/4 c4+f4+a4/4> d4+g4+b4/2>",
    "e4+g4/1",
    "f4+a4/2 e4+g4/2",
    "e4+a4/2 e4+g4/2",
    "f4+a4/2 d4+g4/2",
    "e4+g4/1",
    "f4+a4/1",
    "d4+b4/2 f4+b4/2",
    "e4+g4/4 r/8. e4+g4/16 e4+g4/4 r/4",
    // B: the tune an octave under the violins
    "e4/4. d4/8 c4/4 e4/4",
    "a4/2 g4/4 f4/4",
    "f4/4. e4/8 d4/4 f4/4",
    "e4/2 g#4/2",
    "c4+f4/2 d4+g4/2",
    "d4+g4+b4/2. r/4",
    "e4+g4/1",
    "f4+a4/2 f4+ab4/2",
    "e4+g4/2 f4+b4/2",
    "e4+g4+c5/2. r/4",
};

// "e4+c5/8*8" plays the dyad eight times as quavers, which fills the bar. The velocity set by
// "v96" holds across bars until "v84" at the end of bar 16; 84 is the velocity the Violins part is
// given below, so the coda returns to it.
const Bars kViolins = {
    "g4+e5/1",
    "a4+f5/2 b4+g5/2",
    // A: driving repeated quavers under the tune
    "e4+c5/8*8",
    "f4+c5/8*4 e4+c5/8*4",
    "e4+c5/8*4 e4+b4/8*4",
    "f4+c5/8*4 d4+b4/8*4",
    "e4+c5/8*8",
    "f4+c5/8*4 f4+a4/8*4",
    "d4+b4/8*4 f4+b4/8*4",
    "e4+c5/4 r/8. e4+c5/16 e4+c5/4 r/4",
    // B
    "v96 e5/4. d5/8 c5/4 e5/4",
    "a5/2 g5/4 f5/4",
    "f5/4. e5/8 d5/4 f5/4",
    "e5/2 g#5/2",
    "f5/4 g5/4 a5/4 b5/4",
    "b5/2. r/4 v84",
    // coda
    "e5+g5/8*8",
    "f5+a5/8*4 f5+ab5/8*4",
    "e5+c6/8*4 d5+b5/8*4",
    "e5+g5+c6/2. r/4",
};

// Two bars per source line only to save space; there are still twenty strings, one per bar.
const Bars kLowStrings = {
    "c3+g3/1",         "f3+c4/2 g3+d4/2",
    "c3+g3/1",         "f3+c4/2 e3+c4/2",
    "a3+e4/2 e3+b3/2", "f3+c4/2 g3+d4/2",
    "c3+g3/1",         "f3+c4/1",
    "g3+d4/1",         "c3+g3/4 r/8. c3+g3/16 c3+g3/4 r/4",
    "a3+e4/1",         "f3+c4/1",
    "d3+a3/1",         "e3+b3/1",
    "f3+c4/2 g3+d4/2", "g3+d4/2. r/4",
    "c3+g3/1",         "f3+c4/2 f3+c4/2",
    "g3+d4/1",         "c3+g3/2. r/4",
};

// Played by the part named Trombone below. The held "c2/2.> r/4" ends on beat 3 of the last bar,
// like every other part.
const Bars kBass = {
    "r/4 c3/4> r/4 c3/4>", "r/4 f2/4> g2/2>",
    "c3/4 g2/4 c3/4 g2/4", "f2/4 c3/4 e2/4 g2/4",
    "a2/4 e3/4 e2/4 b2/4", "f2/4 c3/4 g2/4 d3/4",
    "c3/4 g2/4 c3/4 g2/4", "f2/4 c3/4 f2/4 a2/4",
    "g2/4 d3/4 g2/4 b2/4", "c3/4 g2/8. g2/16 c3/4 r/4",
    "a2/2 e2/2",           "f2/2 c3/2",
    "d3/2 a2/2",           "e2/2 b2/4 g#2/4",
    "f2/2 g2/2",           "g2/4 g2/4 g2/4 g2/8 g2/8",
    "c3/4 g2/4 e2/4 g2/4", "f2/4 c3/4 f2/4 c3/4",
    "g2/2 g2/4 g2/4",      "c2/2.> r/4",
};

// Bars 15 and 16 are a roll: "v70 g2/16*8" is eight semiquavers, half a bar, and "g2/16*12" is
// three beats before the rest. The trailing "v90" returns to the Timpani part's velocity of 90 for
// later notes; bars 19 and 20 repeat the pattern.
const Bars kTimpani = {
    "c3/8t c3 c3 g2/4> c3/8t c3 c3 c3/4>",
    "r/4 c3/4> g2/2>",
    "c3/4> r/4 g2/4 r/4",
    "c3/4 r/4 c3/4 r/4",
    "c3/4 r/2.",
    "r/2 g2/4 g2/4",
    "c3/4> r/4 g2/4 r/4",
    "c3/4 r/4 c3/4 r/4",
    "g2/4 r/4 g2/8 g2/8 g2/4",
    "c3/4 g2/8. g2/16 c3/4 r/4",
    "r/1",
    "r/1",
    "r/1",
    "r/1",
    "r/2 v70 g2/16*8",
    "g2/16*12 r/4 v90",
    "c3/4> r/4 g2/4 r/4",
    "c3/4 r/4 c3/4 r/4",
    "g2/4 r/4 v72 g2/16*8",
    "v90 c3/16*12 r/4",
};

// A drum grid of sixteen steps, so in a 4/4 bar each character is one semiquaver.
const Bars kMarch = {"x..xx...x..xx.x."};

// Each line's counts and literal bars add up to twenty: the snare has 2 + 7 + 7 + 3 + 1, the bass
// drum 2 + 7 + 1 + 4 + 5 + 1, the crash 2 + 1 + 13 + 1 + 2 + 1. The snare's "xxxxxxxxXXXX...."
// lines up with the twelve-semiquaver timpani roll in bar 16. The crash's one-character bars fall
// on bars 3, 17 and 20: the start of A, the coda and the final chord.
const std::vector<DrumLine> kPercussion = {
    // snare
    {38, 62,
     cat({{"................", "....X.......xxxx"},
          times(7, kMarch),
          {"X.....xxX.......", "................", "................", "................",
           "................", "o.o.o.o.x.x.x.x.", "xxxxxxxxXXXX...."},
          times(3, kMarch),
          {"X..............."}})},
    // bass drum
    {36, 80,
     cat({{"................", "....X...X......."},
          times(7, {"X.......X......."}),
          {"X.....xxX......."},
          times(4, {"o..............."}),
          times(5, {"X.......X......."}),
          {"X..............."}})},
    // crash cymbal
    {49, 76, cat({rests(2, "."), {"X"}, rests(13, "."), {"X"}, rests(2, "."), {"X"}})},
};

}  // namespace

Score titleFanfare() {
  Score score("Title fanfare", 4, 132);
  // Broaden into the final chord so the fanfare comes to a full stop.
  score.tempo(19, 3, 120);
  // The tempo falls from 132 to 120, 104 and then 84 on the last bar, with each step slower than
  // the one before.
  score.tempo(19, 4, 104);
  score.tempo(20, 1, 84);

  // The Trumpet line has no velocity directives, so every note starts from this part's velocity of
  // 96.
  score.part({.name = "Trumpet",
              .program = 56,
              .volume = 110,
              .pan = 60,
              .reverb = 50,
              .velocity = 96,
              .gate = 88},
             kTrumpet);
  score.part({.name = "Horns",
              .program = 60,
              .volume = 92,
              .pan = 44,
              .reverb = 60,
              .velocity = 80,
              .gate = 94},
             kHorns);
  // The velocity of 84 here is the one that kViolins' "v84" restores after the B section.
  score.part({.name = "Violins",
              .program = 48,
              .volume = 88,
              .pan = 84,
              .reverb = 60,
              .velocity = 84,
              .gate = 85},
             kViolins);
  score.part({.name = "Low strings",
              .program = 49,
              .volume = 80,
              .pan = 70,
              .reverb = 60,
              .velocity = 76,
              .gate = 96},
             kLowStrings);
  // Named Trombone but given kBass, the bass line.
  score.part({.name = "Trombone",
              .program = 57,
              .volume = 92,
              .pan = 56,
              .reverb = 45,
              .velocity = 86,
              .gate = 80},
             kBass);
  // The velocity of 90 here is the one that kTimpani's "v90" directives return to after each quiet
  // roll.
  score.part({.name = "Timpani",
              .program = 47,
              .volume = 96,
              .pan = 64,
              .reverb = 55,
              .velocity = 90,
              .gate = 95},
             kTimpani);
  score.drums("Percussion", 84, 50, kPercussion);
  return score;
}

}  // namespace pikarin::music
