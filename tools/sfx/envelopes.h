#pragma once

namespace pikarin::sfx {

// Gain of an exponential decay that has fallen by 60 dB after `t60` seconds.
double Decay(double t, double t60);

// A smooth (raised-cosine) rise from 0 at t = 0 to 1 at t = `attack`; 1 afterwards.
double Rise(double t, double attack);

// A smooth fall from 1 at `start` to 0 at `end`; 0 afterwards.
double FallBetween(double t, double start, double end);

// The shape of a struck sound: a short smooth rise, then an exponential decay.
double Percussive(double t, double attack, double t60);

// A played note: attack to full level, decay to `sustain`, hold while the key is down
// (`gate` seconds), then release. The release starts from wherever the level is.
struct NoteEnvelope {
  double attack;
  double decay;
  double sustain;
  double release;

  double At(double t, double gate) const;
  double Length(double gate) const { return gate + release; }
};

}  // namespace pikarin::sfx
