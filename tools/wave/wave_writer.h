// Writes the wave files the build ships: the synthesised effects (mono) and the recordings of
// the music (stereo), both 16-bit integer PCM, which SDL2_mixer plays without decoding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace pikarin::wave {

struct Format {
  int channels = 1;  // 1 or 2; stereo samples are interleaved, left first
  int sample_rate = 44100;
};

// Samples at full scale ±1 rounded to 16 bits (±32767); what lies beyond full scale is held at
// the nearest 16-bit limit rather than wrapping round.
std::vector<std::int16_t> ToSixteenBits(std::span<const float> samples);

// The bytes of a RIFF/WAVE file holding `samples`. Throws std::runtime_error for a format other
// than mono or stereo at a positive rate, for samples that do not make whole frames, and for
// more data than a wave file's 32-bit sizes can describe.
std::vector<std::uint8_t> EncodeWave(std::span<const std::int16_t> samples, Format format);

// Writes EncodeWave's bytes to `path`; throws std::runtime_error if it cannot.
void WriteWaveFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                   Format format);

}  // namespace pikarin::wave
