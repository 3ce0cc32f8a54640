#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pikarin::sfx {

// The bytes of a RIFF/WAVE file: 16-bit PCM, one channel, at `sample_rate`.
std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples, int sample_rate);

// Writes EncodeWave's bytes to `path`; throws std::runtime_error if the file cannot be written.
void WriteWaveFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                   int sample_rate);

}  // namespace pikarin::sfx
