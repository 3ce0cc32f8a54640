#include "effects.h"

#include <array>

namespace pikarin::sfx {

std::span<const SoundEffect> AllSoundEffects() {
  // The softer sounds get a slightly lower peak as well as a softer timbre; everything sits
  // near -3 dBFS, leaving headroom for the music playing underneath.
  static constexpr std::array<SoundEffect, 8> kEffects{{
      {"tou.wav", BrightTock, -3.0},
      {"sd(1).dat", WoodenTak, -3.0},
      {"sd(2).dat", SquishyPok, -3.5},
      {"pass1.wav", FallingJingle, -3.0},
      {"fight.wav", MetalClash, -3.0},
      {"kaminari.wav", Thunder, -3.0},
      {"pi.wav", ConfirmBlip, -3.0},
      {"sentaku.wav", SelectBlip, -4.5},
  }};
  return kEffects;
}

}  // namespace pikarin::sfx
