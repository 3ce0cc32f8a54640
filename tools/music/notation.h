// The compact text in which the pieces are written, one string per bar.
//
// Lines (melody, harmony, bass): tokens separated by spaces.
//   c4 e5 f#3 bb2        a pitch: letter, optional # or b, octave (c4 is middle C, key 60)
//   a2+e3+a3             a chord: pitches joined by '+'
//   r                    a rest
//   /4  /8.  /8t         optional duration after the pitch: 1 2 4 8 16 32, '.' dotted, 't' triplet;
//                        without one, the previous duration holds
//   ~                    suffix: tie into the next token (same pitches)
//   >                    suffix: accent
//   '                    suffix: staccato
//   *3                   suffix: play the token three times
//   v80  o+1  o0         directives: set the velocity, shift later notes by octaves
//   ped  ped0            directives: sustain pedal (re-)pressed here, released here
// Every bar must add up to exactly one bar; ties may cross bar lines.
//
// Drum grids: one string per bar, one character per equal step: 'X' accent, 'x' hit, 'o' ghost
// note, '.' silence; spaces are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pikarin::music {

using Bars = std::vector<std::string>;

struct Note {
  std::uint32_t tick;
  std::uint32_t length;  // sounding length, after articulation
  int key;
  int velocity;
  int voice;  // position in its chord counted from the lowest note, for strummed parts
};

struct PedalChange {
  std::uint32_t tick;
  bool down;
};

struct Line {
  std::vector<Note> notes;
  std::vector<PedalChange> pedal;
  std::uint32_t length = 0;
};

struct LineStyle {
  std::uint32_t bar_ticks;
  int velocity;
  int gate_percent;  // how much of the written length sounds
};

int parsePitch(std::string_view text);
std::uint32_t parseDuration(std::string_view text);

// Both throw std::invalid_argument naming the bar and the token at fault.
Line parseLine(const Bars& bars, const LineStyle& style);
Line parseGrid(const Bars& bars, int key, std::uint32_t bar_ticks, int velocity);

}  // namespace pikarin::music
