#include <array>

#include "effects.h"
#include "filters.h"
#include "modal_body.h"

namespace pikarin::sfx {

// A hard mallet on a small block of dry hardwood: a clear, high "tock" with a little hollow
// body underneath, gone in well under a fifth of a second so the opponent's reply is heard.
Signal BrightTock() {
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
  return StrikeSound({
      .length = 0.16,
      .mallet_width = 0.00025,
      .modes = kModes,
      .noise_seed = 0x7011,
      // Bright noise at the instant of contact gives the attack its edge.
      .tick_filter = Biquad::HighPass(4000.0, 0.7),
      .tick_attack = 0.0002,
      .tick_t60 = 0.006,
      .tick_level = 0.25,
  });
}

}  // namespace pikarin::sfx
