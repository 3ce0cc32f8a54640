#pragma once

#include <string_view>

namespace pikarin {

// Starts the wave effect `name` (a file of the asset folder, e.g. "tou.wav" or "sd(2).dat") and
// returns at once; it plays in the background. A missing or unplayable file is silent, and an
// effect that is still playing is never cut off: the new one is dropped instead.
// True when the effect started (an empty name returns false without touching the audio device).
bool PlayWave(std::string_view name);

}  // namespace pikarin
