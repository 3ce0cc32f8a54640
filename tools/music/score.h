// A piece as parts of equal length, turned into a Standard MIDI File: one conductor track, one
// track per instrument on its own channel, and the percussion together on channel 10.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "notation.h"

namespace pikarin::music {

struct Instrument {
  std::string name;
  int program;  // General MIDI program, counted from zero
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
  int velocity = 90;
  int gate = 90;  // percent of each written length that sounds
  int strum = 0;  // ticks between the notes of a chord, lowest first
};

struct DrumLine {
  int key;
  int velocity;
  Bars bars;
};

class Score {
 public:
  Score(std::string title, int beats_per_bar, double bpm);

  // A tempo change at the given bar and beat, both counted from 1.
  void tempo(int bar, int beat, double bpm);
  void part(const Instrument& instrument, const Bars& bars);
  void drums(const std::string& name, int volume, int reverb, const std::vector<DrumLine>& lines);

  int barCount() const { return bars_; }
  std::uint32_t barTicks() const;
  std::vector<std::uint8_t> smf() const;

 private:
  struct Part {
    Instrument instrument;
    int channel;
    Line line;
  };
  void checkLength(std::size_t bars);

  std::string title_;
  int beats_per_bar_;
  std::vector<std::pair<std::uint32_t, double>> tempos_;
  std::vector<Part> parts_;
  int bars_ = -1;
  int next_channel_ = 0;
};

}  // namespace pikarin::music
