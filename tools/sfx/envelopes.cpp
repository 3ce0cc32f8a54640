#include "envelopes.h"

#include <cmath>
#include <numbers>

namespace pikarin::sfx {

namespace {

// 0 to 1 along half a cosine: no corner at either end, so no click.
double SmoothStep(double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

}  // namespace

double Decay(double t, double t60) {
  return t <= 0.0 ? 1.0 : std::pow(10.0, -3.0 * t / t60);
}

double Rise(double t, double attack) {
  return attack <= 0.0 ? 1.0 : SmoothStep(t / attack);
}

double FallBetween(double t, double start, double end) {
  return 1.0 - SmoothStep((t - start) / (end - start));
}

double Percussive(double t, double attack, double t60) {
  if (t < 0.0) return 0.0;
  return Rise(t, attack) * Decay(t - attack, t60);
}

double NoteEnvelope::At(double t, double gate) const {
  if (t < 0.0) return 0.0;
  const auto held = [this](double time) {
    if (time < attack) return SmoothStep(time / attack);
    const double into_decay = (time - attack) / decay;
    // The decay approaches the sustain level exponentially, as a real instrument settles.
    return sustain + (1.0 - sustain) * std::exp(-4.0 * into_decay);
  };
  if (t < gate) return held(t);
  return held(gate) * (1.0 - SmoothStep((t - gate) / release));
}

}  // namespace pikarin::sfx
