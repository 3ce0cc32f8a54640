#pragma once

#include <cstddef>
#include <vector>

namespace pikarin::sfx {

// Every effect is rendered at the game's playback rate so nothing is resampled at run time.
inline constexpr int kSampleRate = 44100;

// A mono signal in floating point, nominally within [-1, 1] before mastering.
using Signal = std::vector<double>;

// Number of whole samples in `seconds`, rounded to the nearest sample.
std::size_t SamplesFor(double seconds);

// Time in seconds of sample `index`.
inline double TimeOf(std::size_t index) {
  return static_cast<double>(index) / static_cast<double>(kSampleRate);
}

// Scales `signal` so its loudest sample is `peak`: layers built from filtered noise have
// levels that depend on the filter, and this lets a mix be set by ear in plain numbers.
// A silent signal is left as it is.
void ScaleToPeak(Signal& signal, double peak);

// Adds `layer` times `gain` into `mix`, sample by sample, over their common length.
void MixInto(Signal& mix, const Signal& layer, double gain);

}  // namespace pikarin::sfx
