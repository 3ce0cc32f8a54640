#include <array>
#include <cmath>

#include "effects.h"
#include "envelopes.h"
#include "filters.h"
#include "noise.h"
#include "oscillators.h"

namespace pikarin::sfx {

namespace {

struct Partial {
  double ratio;
  double weight;
  double t60;
};

}  // namespace

// Two blades meet: a ringing, inharmonic clang over a burst of grinding noise, with a dull
// thump of weight under the impact. The ring carries the moment into the fight picture.
Signal MetalClash() {
  constexpr double kLength = 0.8;
  constexpr double kPitch = 740.0;
  const std::size_t n = SamplesFor(kLength);

  // Partials of a stiff plate: inharmonic, the high ones short-lived. Each is played as a
  // slightly detuned pair, whose beating gives the shimmer of real metal; the second of the
  // pair is quieter, so the beats waver rather than cancel the tone.
  constexpr std::array<Partial, 9> kPartials{{
      {1.0, 1.0, 1.4},
      {1.504, 0.8, 1.1},
      {1.988, 0.6, 0.8},
      {2.736, 0.7, 0.45},
      {3.412, 0.5, 0.4},
      {4.166, 0.45, 0.3},
      {5.404, 0.35, 0.25},
      {6.870, 0.3, 0.2},
      {8.233, 0.2, 0.15},
  }};
  constexpr double kDetune = 0.0015;
  Signal ring(n, 0.0);
  for (const Partial& p : kPartials) {
    SineOscillator low;
    SineOscillator high(0.25);
    for (std::size_t i = 0; i < n; ++i) {
      const double t = TimeOf(i);
      const double pair = low.Next(kPitch * p.ratio * (1.0 - kDetune)) +
                          0.5 * high.Next(kPitch * p.ratio * (1.0 + kDetune));
      // The long low partials are brought smoothly to rest by the end.
      ring[i] += p.weight * pair * Percussive(t, 0.0008, p.t60) * FallBetween(t, 0.55, kLength);
    }
  }

  // The clang of the first instant: FM at an irrational ratio spreads energy over many
  // inharmonic sidebands, and collapses to a plain tone as the index falls.
  // 1.4142 rather than std::numbers::sqrt2: the effect as it is was made with it.
  FmVoice clang(1.4142);  // NOLINT(modernize-use-std-numbers)
  Signal strike(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    strike[i] =
        clang.Next(2.0 * kPitch, 0.5 + 5.0 * std::exp(-t / 0.04)) * Percussive(t, 0.0005, 0.25);
  }

  Noise noise(0xC1A5);
  Biquad hiss = Biquad::HighPass(2500.0, 0.7);
  Biquad shing = Biquad::BandPass(5000.0, 2.0);
  Signal burst(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    burst[i] = hiss.Process(noise.Next()) * Percussive(t, 0.0005, 0.09) +
               0.6 * shing.Process(noise.Next()) * Percussive(t, 0.002, 0.18);
  }

  SineOscillator low_body;
  Signal thump(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    thump[i] = low_body.Next(90.0 + 70.0 * std::exp(-t / 0.02)) * Percussive(t, 0.001, 0.12);
  }

  ScaleToPeak(ring, 1.0);
  ScaleToPeak(strike, 1.0);
  ScaleToPeak(burst, 1.0);
  ScaleToPeak(thump, 1.0);
  Signal sound = ring;
  MixInto(sound, strike, 0.5);
  MixInto(sound, burst, 0.7);
  MixInto(sound, thump, 0.5);
  return sound;
}

}  // namespace pikarin::sfx
