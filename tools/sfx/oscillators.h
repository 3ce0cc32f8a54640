#pragma once

namespace pikarin::sfx {

// A sine oscillator whose frequency may change every sample without a jump in the
// waveform: it integrates the frequency into a phase, rather than computing sin(2 pi f t).
class SineOscillator {
 public:
  explicit SineOscillator(double start_phase = 0.0) : phase_(start_phase) {}

  // The current sample, then the phase advances by one sample at `frequency`. `phase_offset`
  // (in cycles) lets a modulator bend the phase, as FM needs.
  double Next(double frequency, double phase_offset = 0.0);

 private:
  double phase_;  // In cycles, kept within [0, 1) so precision holds over long notes.
};

// Two-operator frequency modulation: a sine carrier whose phase is pushed by a sine
// modulator at `ratio` times the carrier frequency. An integer ratio gives a harmonic,
// brassy tone; an irrational one the inharmonic partials of struck metal.
class FmVoice {
 public:
  explicit FmVoice(double ratio) : ratio_(ratio) {}

  // `index` is the modulation depth in radians: 0 is a pure sine, larger is brighter.
  double Next(double frequency, double index);

 private:
  double ratio_;
  SineOscillator carrier_;
  SineOscillator modulator_;
};

}  // namespace pikarin::sfx
