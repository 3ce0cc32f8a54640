// Reads the 16-bit PCM wave files the music recorder writes, strictly: the RIFF and format
// headers must agree with each other and with the file's length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music_testing {

struct Decoded {
  unsigned rate = 0;
  unsigned channels = 0;
  unsigned bits = 0;
  std::vector<std::int16_t> samples;  // interleaved

  std::size_t frames() const { return channels == 0 ? 0 : samples.size() / channels; }
};

// Throws std::runtime_error on anything else.
Decoded readWave(const std::string& path);

}  // namespace music_testing
