/*
 * Level and spectrum measures over 16-bit samples, used to judge how the effects sound. Slice
 * turns seconds into a sub-span so that the other measures look at one moment. StrongestFrequency
 * and SpectralCentroid taper that span with a Hann window, then probe single DFT bins through the
 * Goertzel recurrence in Magnitude rather than running a full transform.
 */
#include "sound_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace pikarin::sfx_test {

namespace {

// A periodic Hann taper gives weight 0 to the first sample and 1 to the middle one, so the cut
// edges of a slice add little spread to the spectrum.
std::vector<double> HannWindowed(std::span<const std::int16_t> samples) {
  std::vector<double> out(samples.size());
  const auto n = static_cast<double>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n);
    out[i] = w * samples[i];
  }
  return out;
}

// One DFT bin at any frequency, by the Goertzel recurrence (no trigonometry per sample).
double Magnitude(const std::vector<double>& x, double cycles_per_sample) {
  const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * cycles_per_sample);
  double s1 = 0.0;
  double s2 = 0.0;
  for (const double v : x) {
    const double s0 = v + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

}  // namespace

double PeakDbfs(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // An empty or all-zero span has peak 0 and gives -inf.
  return 20.0 * std::log10(peak / 32768.0);
}

double RmsDbfs(std::span<const std::int16_t> samples) {
  if (samples.empty()) return -std::numeric_limits<double>::infinity();
  double sum = 0.0;
  for (const std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return 10.0 * std::log10(sum / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

std::span<const std::int16_t> Slice(std::span<const std::int16_t> samples, int sample_rate,
                                    double start, double end) {
  const auto index = [&](double t) {
    // Seconds become an index: at 44100 Hz, 0.03 s gives 1323. Negative times clamp to 0 and times
    // past the end clamp to the size.
    const auto i = static_cast<std::size_t>(std::max(0.0, t * sample_rate));
    return std::min(i, samples.size());
  };
  const std::size_t first = index(start);
  return samples.subspan(first, std::max(first, index(end)) - first);
}

double StrongestFrequency(std::span<const std::int16_t> samples, int sample_rate, double low,
                          double high) {
  const std::vector<double> x = HannWindowed(samples);
  double best = low;
  double best_magnitude = -1.0;
  // Strict > keeps the lowest frequency on ties. A range of 50 to 5000 Hz probes 991 frequencies.
  for (double f = low; f <= high; f += 5.0) {
    const double m = Magnitude(x, f / sample_rate);
    if (m > best_magnitude) {
      best_magnitude = m;
      best = f;
    }
  }
  return best;
}

double SpectralCentroid(std::span<const std::int16_t> samples, int sample_rate) {
  const std::vector<double> x = HannWindowed(samples);
  const std::size_t n = x.size();
  double weighted = 0.0;
  double total = 0.0;
  // Bin 0 (the DC offset) is skipped. Bin k stands for k*rate/n Hz, so 0.04 s at 44100 Hz (n=1764)
  // gives bins 25 Hz apart.
  for (std::size_t k = 1; k < n / 2; ++k) {
    const double m = Magnitude(x, static_cast<double>(k) / static_cast<double>(n));
    weighted += m * static_cast<double>(k) * sample_rate / static_cast<double>(n);
    total += m;
  }
  // Silence, or fewer than four samples, leaves total at 0 and yields 0.
  return total > 0.0 ? weighted / total : 0.0;
}

}  // namespace pikarin::sfx_test
