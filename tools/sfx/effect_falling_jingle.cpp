#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "effects.h"
#include "envelopes.h"
#include "oscillators.h"

namespace pikarin::sfx {

namespace {

struct JingleNote {
  double start;    // s
  double gate;     // s the note is held
  double release;  // s
  double pitch;    // Hz it lands on
  double slide;    // Hz per second it keeps falling after landing (0: holds)
};

// Each note starts a semitone sharp and drops onto its pitch, the "bwoop" of a comic horn.
double ScoopedPitch(const JingleNote& note, double t) {
  const double scoop = std::pow(2.0, (1.0 / 12.0) * std::exp(-t / 0.012));
  const double fall = std::exp(-note.slide * t);
  return note.pitch * scoop * fall;
}

}  // namespace

// A "wah, wah, waaah" for a pass: three falling horn notes, the last one sagging and
// wobbling as it dies away.
Signal FallingJingle() {
  constexpr double kLength = 0.8;
  constexpr std::array<JingleNote, 3> kNotes{{
      {0.00, 0.15, 0.04, 659.26, 0.0},  // E5
      {0.20, 0.15, 0.04, 523.25, 0.0},  // C5
      {0.40, 0.22, 0.17, 440.00, 0.9},  // A4, sagging about half an octave
  }};
  constexpr double kTwoPi = 2.0 * std::numbers::pi;

  Signal sound(SamplesFor(kLength), 0.0);
  for (const JingleNote& note : kNotes) {
    const NoteEnvelope envelope{0.008, 0.08, 0.75, note.release};
    FmVoice horn(1.0);  // Carrier and modulator in unison: all harmonics, like brass.
    const std::size_t first = SamplesFor(note.start);
    const std::size_t last =
        std::min(sound.size(), SamplesFor(note.start + envelope.Length(note.gate)));
    for (std::size_t i = first; i < last; ++i) {
      const double t = TimeOf(i) - note.start;
      const double level = envelope.At(t, note.gate);
      // A vibrato that grows through the note, strongest on the last, sagging one.
      const double vibrato = 1.0 + 0.02 * std::min(1.0, t / 0.3) * std::sin(kTwoPi * 7.0 * t);
      // Brass gets brighter as it gets louder, so the modulation follows the envelope.
      sound[i] += level * horn.Next(ScoopedPitch(note, t) * vibrato, 0.9 + 1.8 * level);
    }
  }
  return sound;
}

}  // namespace pikarin::sfx
