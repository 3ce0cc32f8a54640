#pragma once

#include <span>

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

}  // namespace pikarin::sfx
