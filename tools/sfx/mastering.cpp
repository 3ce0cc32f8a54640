#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "envelopes.h"
#include "filters.h"

namespace pikarin::sfx {

namespace {

// Long enough to hide the edge, short enough to keep a struck attack sharp.
constexpr double kFadeIn = 0.0005;
// The effects already decay; this only takes the last trace of the tail to zero.
constexpr double kFadeOut = 0.006;

constexpr double kFullScale = 32767.0;

}  // namespace

std::vector<std::int16_t> Master(Signal signal, double peak_dbfs) {
  const std::size_t fade_samples = SamplesFor(kFadeIn) + SamplesFor(kFadeOut);
  if (signal.size() <= fade_samples) throw std::invalid_argument("signal too short to fade");

  DcBlocker dc;
  for (double& x : signal) x = dc.Process(x);

  const double length = TimeOf(signal.size() - 1);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double t = TimeOf(i);
    signal[i] *= Rise(t, kFadeIn) * FallBetween(t, length - kFadeOut, length);
  }

  double peak = 0.0;
  for (const double x : signal) peak = std::max(peak, std::abs(x));
  if (peak == 0.0) throw std::invalid_argument("signal is silent");

  const double scale = std::pow(10.0, peak_dbfs / 20.0) * kFullScale / peak;
  std::vector<std::int16_t> samples;
  samples.reserve(signal.size());
  for (const double x : signal) {
    // The peak is below full scale, so rounding cannot overflow.
    samples.push_back(static_cast<std::int16_t>(std::lround(x * scale)));
  }
  return samples;
}

}  // namespace pikarin::sfx
