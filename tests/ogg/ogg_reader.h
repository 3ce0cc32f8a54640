// Decodes Ogg Vorbis files for the tests with Debian's libvorbisfile, the decoder SDL2_mixer
// plays them with, so the tests hear what the game hears.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace pikarin::ogg_test {

struct DecodedOgg {
  int channels = 0;
  int sample_rate = 0;
  std::int64_t declared_frames = 0;   // the length the stream's granule positions give
  std::vector<std::int16_t> samples;  // interleaved, as decoded to the end of the stream

  std::size_t Frames() const {
    return channels == 0 ? 0 : samples.size() / static_cast<std::size_t>(channels);
  }
};

// Throws std::runtime_error if the bytes are not a whole Ogg Vorbis stream.
DecodedOgg DecodeOggVorbis(std::span<const std::uint8_t> bytes);
DecodedOgg ReadOggVorbisFile(const std::filesystem::path& path);

}  // namespace pikarin::ogg_test
