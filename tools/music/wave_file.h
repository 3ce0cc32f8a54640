// Writes a recording as a 16-bit stereo wave file. The game streams it from disk while it
// plays, and a wave file costs next to nothing to read, where even FLAC would keep the audio
// thread decoding for as long as the music plays.
#pragma once

#include <string>

#include "render.h"

namespace music {

// Samples are rounded to 16 bits and held within full scale. Throws std::runtime_error when the
// file cannot be written.
void writeWave(const Recording& recording, const std::string& path);

}  // namespace music
