// Reads wave files for the tests, independently of the writer in tools/wave so that a fault in
// one is not mirrored by the other. Strict: every size and format field must agree with the
// others and with the file's length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace pikarin::wave_test {

struct WaveFile {
  int format_tag = 0;  // 1: integer PCM
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;
  std::vector<std::int16_t> samples;  // interleaved; only filled for 16-bit PCM

  std::size_t Frames() const {
    return channels == 0 ? 0 : samples.size() / static_cast<std::size_t>(channels);
  }
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// Throws std::runtime_error on any structural fault: bad tags, a RIFF or chunk size that
// disagrees with the file, format fields that disagree with each other, a missing fmt or data
// chunk, a data chunk of part of a frame, bytes after the last chunk.
WaveFile ParseWave(std::span<const std::uint8_t> bytes);

// ParseWave of the file's bytes; the error names the file.
WaveFile ReadWaveFile(const std::filesystem::path& path);

}  // namespace pikarin::wave_test
