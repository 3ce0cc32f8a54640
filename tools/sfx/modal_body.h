#pragma once

#include <cstdint>
#include <span>

#include "filters.h"
#include "signal.h"

namespace pikarin::sfx {

// One vibration mode of a struck object.
struct Mode {
  double frequency;  // Hz
  double weight;     // Relative amplitude when struck by a unit impulse.
  double t60;        // Seconds for the mode to fall by 60 dB.
};

// The contact force of a mallet: half a sine, `width` seconds long, at the start of a signal
// of `length` seconds. A shorter contact (a harder mallet) excites the high modes more.
Signal MalletPulse(double width, double length);

// The sound of a body with `modes` struck by `excitation`: each mode is a resonator, and
// their outputs are summed.
Signal RingModes(const Signal& excitation, std::span<const Mode> modes);

// A piece set down hard on the board: a body with `modes` struck by a mallet, and on top of it
// a tick of filtered noise for the instant of contact, which gives the attack its edge.
struct Strike {
  double length;                // Seconds of the whole sound.
  double mallet_width;          // Seconds of contact; see MalletPulse.
  std::span<const Mode> modes;  // The body that rings.
  std::uint64_t noise_seed;     // The tick's noise, fixed so every build writes the same bytes.
  Biquad tick_filter;           // The colour of the tick.
  double tick_attack;           // Seconds for the tick to rise.
  double tick_t60;              // Seconds for the tick to fall by 60 dB.
  double tick_level;            // The tick against the body, each scaled to a peak of 1 first.
};

// The sound of `strike`, unmastered.
Signal StrikeSound(const Strike& strike);

}  // namespace pikarin::sfx
