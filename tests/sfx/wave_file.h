#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace pikarin::sfx_test {

// What a test needs of a wave file: the format fields and the samples, read independently of
// the writer so that a fault in one is not mirrored by the other.
struct WaveFile {
  int format_tag = 0;
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;
  std::vector<std::int16_t> samples;  // Only filled for 16-bit PCM.
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// Parses RIFF/WAVE bytes; throws std::runtime_error on any structural fault (bad tags, chunk
// sizes that disagree with the file, a missing fmt or data chunk).
WaveFile ParseWave(std::span<const std::uint8_t> bytes);

// Level of the loudest sample, in dB relative to full scale (32768).
double PeakDbfs(std::span<const std::int16_t> samples);

// RMS level in dB relative to full scale; -inf for silence.
double RmsDbfs(std::span<const std::int16_t> samples);

// The samples between `start` and `end` seconds at `sample_rate`, clipped to what exists.
std::span<const std::int16_t> Slice(std::span<const std::int16_t> samples, int sample_rate,
                                    double start, double end);

// The frequency (on a 5 Hz grid between `low` and `high`) at which a Hann-windowed DFT of
// `samples` is strongest: the pitch of a tonal sound.
double StrongestFrequency(std::span<const std::int16_t> samples, int sample_rate, double low,
                          double high);

// Amplitude-weighted mean frequency of a Hann-windowed DFT: how bright a sound is.
double SpectralCentroid(std::span<const std::int16_t> samples, int sample_rate);

}  // namespace pikarin::sfx_test
