/*
 * Implements the filters as per-sample recursions; each object keeps its own past samples, so one
 * instance must process one signal in order. Every design converts hertz to radians per sample
 * through AngularStep, so all frequencies are relative to kSampleRate.
 */
#include "filters.h"

#include <cmath>
#include <numbers>

#include "signal.h"

namespace pikarin::sfx {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double AngularStep(double frequency) {
  return kTwoPi * frequency / kSampleRate;
}

}  // namespace

void Resonator::Tune(double frequency, double t60) {
  const double theta = AngularStep(frequency);
  // A pole radius r loses 60 dB (a factor 1000) after t60 * rate samples.
  const double r = std::pow(10.0, -3.0 / (t60 * kSampleRate));
  // Poles at r times e to the plus and minus i theta; these feedback terms are added in Process,
  // not subtracted as in Biquad.
  a1_ = 2.0 * r * std::cos(theta);
  a2_ = -r * r;
  // Scaling by sin(theta) makes a unit impulse ring with unit amplitude at any pitch, so
  // mode weights mean the same thing whatever the frequency.
  gain_ = std::sin(theta);
}

double Resonator::Process(double input) {
  const double y = gain_ * input + a1_ * y1_ + a2_ * y2_;
  y2_ = y1_;
  y1_ = y;
  return y;
}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::LowPass(double cutoff, double q) {
  const double w = AngularStep(cutoff);
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad Biquad::HighPass(double cutoff, double q) {
  const double w = AngularStep(cutoff);
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad Biquad::BandPass(double centre, double q) {
  const double w = AngularStep(centre);
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

double Biquad::Process(double input) {
  // History shifts only after y is computed, since y needs the previous two inputs and outputs.
  const double y = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = input;
  y2_ = y1_;
  y1_ = y;
  return y;
}

OnePoleLowPass::OnePoleLowPass(double cutoff)
    : coefficient_(1.0 - std::exp(-AngularStep(cutoff))) {}

double OnePoleLowPass::Process(double input) {
  // Each sample closes the fraction coefficient_ of the gap to the input, so a constant input is
  // reached exponentially.
  state_ += coefficient_ * (input - state_);
  return state_;
}

DcBlocker::DcBlocker() : pole_(std::exp(-AngularStep(20.0))) {}

double DcBlocker::Process(double input) {
  // x minus x1 gives zero gain at DC; the feedback pole just below 1 leaves frequencies well above
  // 20 Hz nearly untouched.
  const double y = input - x1_ + pole_ * y1_;
  x1_ = input;
  y1_ = y;
  return y;
}

}  // namespace pikarin::sfx
