/*
 * Builds a struck-body sound: a half-sine mallet pulse drives a bank of resonators whose weighted
 * outputs are summed, then a filtered noise tick shaped by Percussive is added. Both parts are
 * scaled to peak 1 before mixing, so tick_level sets their balance.
 */
#include "modal_body.h"

#include <cmath>
#include <numbers>

#include "envelopes.h"
#include "filters.h"
#include "noise.h"

namespace pikarin::sfx {

Signal MalletPulse(double width, double length) {
  Signal pulse(SamplesFor(length), 0.0);
  const std::size_t contact = SamplesFor(width);
  // The pulse rises from 0 to 1 at mid-contact and back; samples after contact stay zero so the
  // modes ring freely, and the size check covers a width longer than length.
  for (std::size_t i = 0; i < contact && i < pulse.size(); ++i) {
    pulse[i] = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(contact));
  }
  return pulse;
}

Signal RingModes(const Signal& excitation, std::span<const Mode> modes) {
  Signal out(excitation.size(), 0.0);
  for (const Mode& mode : modes) {
    Resonator resonator(mode.frequency, mode.t60);
    for (std::size_t i = 0; i < excitation.size(); ++i) {
      out[i] += mode.weight * resonator.Process(excitation[i]);
    }
  }
  return out;
}

Signal StrikeSound(const Strike& strike) {
  Signal sound = RingModes(MalletPulse(strike.mallet_width, strike.length), strike.modes);
  Noise noise(strike.noise_seed);
  Biquad filter = strike.tick_filter;
  Signal tick(sound.size());
  for (std::size_t i = 0; i < tick.size(); ++i) {
    tick[i] =
        filter.Process(noise.Next()) * Percussive(TimeOf(i), strike.tick_attack, strike.tick_t60);
  }
  // Normalising first makes tick_level independent of mode weights and filter gain.
  ScaleToPeak(sound, 1.0);
  ScaleToPeak(tick, 1.0);
  MixInto(sound, tick, strike.tick_level);
  return sound;
}

}  // namespace pikarin::sfx
