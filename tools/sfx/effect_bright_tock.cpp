#include <array>

#include "effects.h"
#include "envelopes.h"
#include "filters.h"
#include "modal_body.h"
#include "noise.h"

namespace pikarin::sfx {

// A hard mallet on a small block of dry hardwood: a clear, high "tock" with a little hollow
// body underneath, gone in well under a fifth of a second so the opponent's reply is heard.
Signal BrightTock() {
  constexpr double kLength = 0.16;
  constexpr double kPitch = 1150.0;
  // Ratios of a thick wooden bar: far from harmonic, and the higher a mode the faster it dies.
  constexpr std::array<Mode, 6> kModes{{
      {kPitch, 1.0, 0.12},
      {kPitch * 1.62, 0.5, 0.08},
      {kPitch * 2.32, 0.35, 0.055},
      {kPitch * 3.15, 0.2, 0.04},
      {kPitch * 4.5, 0.08, 0.025},
      {420.0, 0.35, 0.05},  // The hollow of the block.
  }};
  Signal sound = RingModes(MalletPulse(0.00025, kLength), kModes);

  // The instant of contact: a tick of bright noise that gives the attack its edge.
  Noise noise(0x7011);
  Biquad edge = Biquad::HighPass(4000.0, 0.7);
  Signal tick(sound.size());
  for (std::size_t i = 0; i < tick.size(); ++i) {
    tick[i] = edge.Process(noise.Next()) * Percussive(TimeOf(i), 0.0002, 0.006);
  }
  ScaleToPeak(sound, 1.0);
  ScaleToPeak(tick, 1.0);
  MixInto(sound, tick, 0.25);
  return sound;
}

}  // namespace pikarin::sfx
