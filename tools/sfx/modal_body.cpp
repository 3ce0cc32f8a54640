#include "modal_body.h"

#include <cmath>
#include <numbers>

#include "filters.h"

namespace pikarin::sfx {

Signal MalletPulse(double width, double length) {
  Signal pulse(SamplesFor(length), 0.0);
  const std::size_t contact = SamplesFor(width);
  for (std::size_t i = 0; i < contact && i < pulse.size(); ++i) {
    pulse[i] = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(contact));
  }
  return pulse;
}

Signal RingModes(const Signal& excitation, std::span<const Mode> modes) {
  Signal out(excitation.size(), 0.0);
  for (const Mode& mode : modes) {
    Resonator resonator(mode.frequency, mode.t60);
    for (std::size_t i = 0; i < excitation.size(); ++i) {
      out[i] += mode.weight * resonator.Process(excitation[i]);
    }
  }
  return out;
}

}  // namespace pikarin::sfx
