#pragma once

#include <cstdint>
#include <string_view>

#include "board/types.h"

namespace pikarin {

// Starts the wave effect `name` (a file of the asset folder, e.g. "tou.wav" or "sd(2).dat") and
// returns at once; it plays in the background. The game passes mode 0 everywhere, which means:
// start asynchronously, stay silent when the file is missing or unplayable, and never cut off
// an effect that is still playing — the new one is dropped instead.
// Returns nonzero when the effect started, 0 otherwise (an empty name returns 0 without
// touching the audio device).
std::int32_t PlayWave(std::string_view name, Int mode);

}  // namespace pikarin
