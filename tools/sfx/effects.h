#pragma once

#include <span>
#include <string_view>

#include "signal.h"

namespace pikarin::sfx {

// Each function renders one effect, unmastered (see Master), at its final length.
Signal BrightTock();     // The hero places a piece.
Signal WoodenTak();      // A computer routine places a piece of colour 1.
Signal SquishyPok();     // The mould places a piece of colour 2.
Signal FallingJingle();  // Someone has to pass.
Signal MetalClash();     // The fight begins.
Signal Thunder();        // Lightning in the story.
Signal ConfirmBlip();    // A mode is chosen on the title screen.
Signal SelectBlip();     // The highlight moves on the title screen.

struct SoundEffect {
  std::string_view file_name;  // As the game asks for it.
  Signal (*render)();
  double peak_dbfs;
};

// Every effect the game plays, with the file it is played from.
std::span<const SoundEffect> AllSoundEffects();

}  // namespace pikarin::sfx
