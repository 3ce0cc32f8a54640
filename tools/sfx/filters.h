#pragma once

namespace pikarin::sfx {

// A two-pole resonator: one mode of a struck body. Its impulse response is a sine at
// `frequency` whose amplitude falls by 60 dB in `t60` seconds. The coefficients may be
// retuned every sample, which is how the squishy placing sound bends its pitch.
class Resonator {
 public:
  Resonator(double frequency, double t60) { Tune(frequency, t60); }
  void Tune(double frequency, double t60);
  double Process(double input);

 private:
  double a1_ = 0.0;
  double a2_ = 0.0;
  double gain_ = 0.0;
  double y1_ = 0.0;
  double y2_ = 0.0;
};

// A second-order section with the usual audio-cookbook designs.
class Biquad {
 public:
  static Biquad LowPass(double cutoff, double q);
  static Biquad HighPass(double cutoff, double q);
  // Unity gain at `centre`.
  static Biquad BandPass(double centre, double q);

  double Process(double input);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// A gentle 6 dB/octave low-pass, used for slow control signals and soft noise.
class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(double cutoff);
  double Process(double input);

 private:
  double coefficient_;
  double state_ = 0.0;
};

// Removes any constant offset (a first-order high-pass near 20 Hz, below anything we play).
class DcBlocker {
 public:
  DcBlocker();
  double Process(double input);

 private:
  double pole_;
  double x1_ = 0.0;
  double y1_ = 0.0;
};

}  // namespace pikarin::sfx
