#include <array>

#include "effects.h"
#include "envelopes.h"
#include "filters.h"
#include "modal_body.h"
#include "noise.h"

namespace pikarin::sfx {

// The same kind of wooden piece as the hero's, set down by a steadier hand: a little lower,
// drier and rounder than the hero's "tock", so the two can be told apart.
Signal WoodenTak() {
  constexpr double kLength = 0.15;
  constexpr double kPitch = 820.0;
  constexpr std::array<Mode, 5> kModes{{
      {kPitch, 1.0, 0.1},
      {kPitch * 1.7, 0.45, 0.06},
      {kPitch * 2.7, 0.3, 0.045},
      {kPitch * 4.1, 0.12, 0.03},
      {300.0, 0.4, 0.045},  // The board under the piece.
  }};
  // A softer contact than the hero's keeps the top modes down.
  Signal sound = RingModes(MalletPulse(0.00045, kLength), kModes);

  Noise noise(0x7A12);
  Biquad edge = Biquad::BandPass(2800.0, 0.9);
  Signal tick(sound.size());
  for (std::size_t i = 0; i < tick.size(); ++i) {
    tick[i] = edge.Process(noise.Next()) * Percussive(TimeOf(i), 0.0003, 0.008);
  }
  ScaleToPeak(sound, 1.0);
  ScaleToPeak(tick, 1.0);
  MixInto(sound, tick, 0.18);
  return sound;
}

}  // namespace pikarin::sfx
