/*
 * Helpers shared by the effects: seconds to samples, peak normalisation, and additive mixing of
 * layers.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>

namespace pikarin::sfx {

std::size_t SamplesFor(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void ScaleToPeak(Signal& signal, double peak) {
  double loudest = 0.0;
  for (const double x : signal) loudest = std::max(loudest, std::abs(x));
  // Without this return a silent signal would divide by zero.
  if (loudest == 0.0) return;
  for (double& x : signal) x *= peak / loudest;
}

void MixInto(Signal& mix, const Signal& layer, double gain) {
  // A longer layer is cut off at the end of mix.
  const std::size_t n = std::min(mix.size(), layer.size());
  for (std::size_t i = 0; i < n; ++i) mix[i] += gain * layer[i];
}

}  // namespace pikarin::sfx
