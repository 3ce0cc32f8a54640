// Writes the music the build ships as Ogg Vorbis, which SDL2_mixer decodes as it plays: a tenth
// of the size of the same samples as a wave file, at the recording's own rate.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace pikarin::ogg {

struct Format {
  int channels = 2;  // 1 or 2; stereo samples are interleaved, left first
  int sample_rate = 44100;
  // Vorbis's quality scale, -0.1 to 1.0; 0.4 is about 128 kbit/s for stereo at 44.1 kHz.
  float quality = 0.4f;
};

// The bytes of an Ogg Vorbis stream holding exactly `samples` (16-bit, interleaved): the last
// page's granule position ends the stream at the last sample, and nothing is added before the
// first, so a decoder gives back as many frames as were written and a loop joins where the
// recording does. The same samples always give the same bytes. Throws std::runtime_error for a
// format other than mono or stereo at a positive rate, for samples that do not make whole
// frames, for no samples at all, and when the encoder refuses the format.
std::vector<std::uint8_t> EncodeOggVorbis(std::span<const std::int16_t> samples, Format format);

// Writes EncodeOggVorbis's bytes to `path`; throws std::runtime_error if it cannot.
void WriteOggVorbisFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                        Format format);

}  // namespace pikarin::ogg
