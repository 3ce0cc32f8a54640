/*
 * Steps sine oscillators by accumulated phase; FmVoice runs its modulator first and hands its
 * output to the carrier as a phase offset.
 */
#include "oscillators.h"

#include <cmath>
#include <numbers>

#include "signal.h"

namespace pikarin::sfx {

double SineOscillator::Next(double frequency, double phase_offset) {
  const double value = std::sin(2.0 * std::numbers::pi * (phase_ + phase_offset));
  phase_ += frequency / kSampleRate;
  phase_ -= std::floor(phase_);
  return value;
}

double FmVoice::Next(double frequency, double index) {
  const double modulation = modulator_.Next(frequency * ratio_);
  // Dividing by 2 pi turns the radian index into cycles, the unit that phase_offset takes.
  return carrier_.Next(frequency, index * modulation / (2.0 * std::numbers::pi));
}

}  // namespace pikarin::sfx
