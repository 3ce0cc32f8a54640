#include <cmath>
#include <numbers>

#include "effects.h"
#include "envelopes.h"
#include "filters.h"
#include "noise.h"
#include "oscillators.h"

namespace pikarin::sfx {

// The mould puts its piece down with a soft, wet "pok": a low, round tone whose pitch sags as
// if the piece were pressed into something soft, a muffled puff for the "p", and a little
// squelch on top. No hard transient: it should sound harmless next to the hero's wood.
Signal SquishyPok() {
  constexpr double kLength = 0.17;
  const std::size_t n = SamplesFor(kLength);
  constexpr double kTwoPi = 2.0 * std::numbers::pi;

  Signal body(n);
  SineOscillator fundamental;
  SineOscillator overtone;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    // The pitch falls from about 360 Hz to 190 Hz, wobbling like jelly as it settles.
    const double wobble = 1.0 + 0.035 * std::sin(kTwoPi * 22.0 * t) * std::exp(-t / 0.06);
    const double pitch = (190.0 + 170.0 * std::exp(-t / 0.025)) * wobble;
    // An overtone a little off the octave sounds rubbery rather than musical.
    body[i] = fundamental.Next(pitch) * Percussive(t, 0.004, 0.14) +
              0.25 * overtone.Next(pitch * 2.03) * Percussive(t, 0.003, 0.06);
  }

  Noise noise(0x5B02);
  Biquad muffle = Biquad::LowPass(1200.0, 0.7);
  Biquad wet = Biquad::BandPass(1100.0, 3.0);
  Biquad wet_top = Biquad::LowPass(2000.0, 0.707);  // A band-pass alone still hisses.
  Signal puff(n);
  Signal squelch(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    puff[i] = muffle.Process(noise.Next()) * Percussive(t, 0.0015, 0.02);
    const double bubbling = 0.5 + 0.5 * std::sin(kTwoPi * 38.0 * t);
    squelch[i] = wet_top.Process(wet.Process(noise.Next())) * Percussive(t, 0.01, 0.08) * bubbling;
  }

  ScaleToPeak(body, 1.0);
  ScaleToPeak(puff, 1.0);
  ScaleToPeak(squelch, 1.0);
  MixInto(body, puff, 0.3);
  MixInto(body, squelch, 0.2);
  return body;
}

}  // namespace pikarin::sfx
