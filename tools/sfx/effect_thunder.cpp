#include <algorithm>
#include <cmath>

#include "effects.h"
#include "envelopes.h"
#include "filters.h"
#include "noise.h"

namespace pikarin::sfx {

// A close lightning strike: a sharp, tearing crack, then a deep rumble that swells, rolls
// unevenly as echoes arrive from different distances, and fades away.
Signal Thunder() {
  constexpr double kLength = 2.2;
  const std::size_t n = SamplesFor(kLength);
  Noise noise(0x7A3D);

  // The crack: broadband noise that is gone in a tenth of a second, with a mid-range body.
  Biquad sharp = Biquad::HighPass(900.0, 0.7);
  Biquad snap = Biquad::BandPass(400.0, 0.8);
  Signal crack(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    crack[i] = sharp.Process(noise.Next()) * Percussive(t, 0.0008, 0.15) +
               0.7 * snap.Process(noise.Next()) * Percussive(t, 0.002, 0.35);
  }
  ScaleToPeak(crack, 1.0);

  // The tearing: sparse random sparks, ever fewer and weaker, each ringing a bright filter.
  Biquad spark_tone = Biquad::BandPass(2500.0, 1.5);
  Signal crackle(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    const double chance = 0.015 * Decay(t, 0.3);
    const double spark = noise.NextUnit() < chance ? noise.Next() * Decay(t, 0.4) : 0.0;
    crackle[i] = spark_tone.Process(spark);
  }
  ScaleToPeak(crackle, 1.0);

  // The rolling: a slow random control signal (a few hertz) that the rumble's level follows.
  // It has a generator of its own, whose seed was picked by ear from a dozen: with it the
  // roar surges back twice, late, as distant echoes do, instead of simply fading.
  Noise roll_noise(0x9006);
  OnePoleLowPass slow_a(3.0);
  OnePoleLowPass slow_b(3.0);
  Signal roll(n);
  for (std::size_t i = 0; i < n; ++i) {
    roll[i] = slow_b.Process(slow_a.Process(roll_noise.Next()));
  }
  ScaleToPeak(roll, 1.0);

  // The rumble: deep noise for the weight, and a band higher up so small speakers carry it.
  Biquad deep_a = Biquad::LowPass(160.0, 0.707);
  Biquad deep_b = Biquad::LowPass(160.0, 0.707);
  Biquad growl = Biquad::BandPass(220.0, 0.9);
  Biquad growl_top = Biquad::LowPass(600.0, 0.707);  // Keeps hiss out of the growl.
  Signal deep(n);
  Signal mid(n);
  for (std::size_t i = 0; i < n; ++i) {
    deep[i] = deep_b.Process(deep_a.Process(noise.Next()));
    mid[i] = growl_top.Process(growl.Process(noise.Next()));
  }
  ScaleToPeak(deep, 1.0);
  ScaleToPeak(mid, 1.0);

  Signal rumble(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    // Grows out of the crack with no gap, is loudest a third of a second in, then dies
    // slowly; the end is brought smoothly to zero.
    const double swell =
        Rise(t - 0.01, 0.3) * Decay(std::max(0.0, t - 0.35), 3.5) * FallBetween(t, 1.2, kLength);
    rumble[i] = (deep[i] + 0.45 * mid[i]) * swell * (0.6 + 0.4 * roll[i]);
  }
  ScaleToPeak(rumble, 1.0);

  Signal sound = crack;
  MixInto(sound, crackle, 0.6);
  MixInto(sound, rumble, 0.9);
  return sound;
}

}  // namespace pikarin::sfx
