#include <cmath>

#include "effects.h"
#include "envelopes.h"
#include "oscillators.h"

namespace pikarin::sfx {

// A firm, slightly reedy "pi" when a choice is confirmed: a soft square (odd harmonics only,
// kept few so it is not harsh) that snaps onto its pitch from just above.
Signal ConfirmBlip() {
  constexpr double kLength = 0.1;
  constexpr double kPitch = 1318.5;  // E6
  const std::size_t n = SamplesFor(kLength);
  SineOscillator first;
  SineOscillator third;
  SineOscillator fifth;
  Signal sound(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    const double pitch = kPitch * (1.0 + 0.03 * std::exp(-t / 0.004));
    const double tone =
        first.Next(pitch) + 0.22 * third.Next(3.0 * pitch) + 0.08 * fifth.Next(5.0 * pitch);
    sound[i] = tone * Rise(t, 0.0015) * Decay(t, 0.4) * FallBetween(t, 0.055, 0.095);
  }
  return sound;
}

// A lighter touch when the highlight moves: higher, almost a pure sine, with a rounder
// attack and a quick ring-out, so it can repeat as the mouse wanders without nagging.
Signal SelectBlip() {
  constexpr double kLength = 0.08;
  constexpr double kPitch = 1760.0;  // A6
  const std::size_t n = SamplesFor(kLength);
  SineOscillator first;
  SineOscillator second;
  Signal sound(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    const double tone = first.Next(kPitch) + 0.06 * second.Next(2.0 * kPitch);
    sound[i] = tone * Rise(t, 0.003) * Decay(t, 0.09);
  }
  return sound;
}

}  // namespace pikarin::sfx
