// Measures of the effects' samples: levels, a slice in time, pitch and brightness.
#pragma once

#include <cstdint>
#include <span>

namespace pikarin::sfx_test {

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
