#include <array>

#include "effects.h"
#include "filters.h"
#include "modal_body.h"

namespace pikarin::sfx {

// The same kind of wooden piece as the hero's, set down by a steadier hand: a little lower,
// drier and rounder than the hero's "tock", so the two can be told apart.
Signal WoodenTak() {
  constexpr double kPitch = 820.0;
  constexpr std::array<Mode, 5> kModes{{
      {kPitch, 1.0, 0.1},
      {kPitch * 1.7, 0.45, 0.06},
      {kPitch * 2.7, 0.3, 0.045},
      {kPitch * 4.1, 0.12, 0.03},
      {300.0, 0.4, 0.045},  // The board under the piece.
  }};
  return StrikeSound({
      .length = 0.15,
      // A softer contact than the hero's keeps the top modes down.
      .mallet_width = 0.00045,
      .modes = kModes,
      .noise_seed = 0x7A12,
      .tick_filter = Biquad::BandPass(2800.0, 0.9),
      .tick_attack = 0.0003,
      .tick_t60 = 0.008,
      .tick_level = 0.18,
  });
}

}  // namespace pikarin::sfx
