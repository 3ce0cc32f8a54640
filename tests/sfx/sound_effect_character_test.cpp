// Each effect sounds like its moment: these compare the effects with each other and follow
// their shape in time, so a swapped, reversed or mistuned effect is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sound_analysis.h"
#include "wave_reader.h"

namespace pikarin::sfx_test {
namespace {

using wave_test::WaveFile;

WaveFile Load(const std::string& file_name) {
  return wave_test::ReadWaveFile(std::filesystem::path(PIKARIN_ASSET_DIR) / file_name);
}

// The pitch during the first `seconds` of an effect.
double OpeningPitch(const std::string& file_name, double seconds) {
  const WaveFile wave = Load(file_name);
  return StrongestFrequency(Slice(wave.samples, wave.sample_rate, 0.0, seconds), wave.sample_rate,
                            50.0, 5000.0);
}

TEST(SoundEffectCharacter, PitchesRankAsIntended) {
  struct Pair {
    const char* lower;
    const char* higher;
    double min_ratio;
  };
  // The mould's "pok" sits well below both wooden placing sounds; the hero's tock is the
  // brightest of the three; the selection blip is higher than the confirm blip.
  const Pair pairs[] = {
      {"sd(2).dat", "sd(1).dat", 2.0},
      {"sd(2).dat", "tou.wav", 2.0},
      {"sd(1).dat", "tou.wav", 1.2},
      {"pi.wav", "sentaku.wav", 1.2},
  };
  for (const Pair& pair : pairs) {
    const double low = OpeningPitch(pair.lower, 0.05);
    const double high = OpeningPitch(pair.higher, 0.05);
    EXPECT_GE(high, pair.min_ratio * low)
        << pair.lower << " " << low << " Hz vs " << pair.higher << " " << high << " Hz";
  }
}

TEST(SoundEffectCharacter, PassJingleFallsNoteByNote) {
  const WaveFile wave = Load("pass1.wav");
  const auto pitch = [&](double start, double end) {
    return StrongestFrequency(Slice(wave.samples, wave.sample_rate, start, end), wave.sample_rate,
                              100.0, 1500.0);
  };
  const double first = pitch(0.03, 0.15);
  const double middle = pitch(0.25, 0.35);
  const double last = pitch(0.55, 0.75);
  EXPECT_GT(first, middle * 1.1);
  EXPECT_GT(middle, last * 1.1);
  // A jingle, not a glissando: the last note is heard clearly after the first.
  EXPECT_GT(RmsDbfs(Slice(wave.samples, wave.sample_rate, 0.45, 0.65)), -20.0);
}

TEST(SoundEffectCharacter, ThunderCracksThenRumblesThenFades) {
  const WaveFile wave = Load("kaminari.wav");
  const auto part = [&](double start, double end) {
    return Slice(wave.samples, wave.sample_rate, start, end);
  };
  // The crack is bright, the rumble deep.
  EXPECT_GT(SpectralCentroid(part(0.0, 0.04), wave.sample_rate), 2000.0);
  EXPECT_LT(SpectralCentroid(part(0.6, 0.7), wave.sample_rate), 400.0);
  // The rumble is no afterthought, and it dies away by the end.
  const double rumble = RmsDbfs(part(0.3, 0.8));
  EXPECT_GT(rumble, -25.0);
  EXPECT_LT(RmsDbfs(part(1.8, 2.2)), rumble - 25.0);
}

TEST(SoundEffectCharacter, ClashRingsOnAfterTheNoiseBurst) {
  const WaveFile wave = Load("fight.wav");
  const auto part = [&](double start, double end) {
    return Slice(wave.samples, wave.sample_rate, start, end);
  };
  // Noise first, so the opening is much brighter than the ring that follows it.
  EXPECT_GT(SpectralCentroid(part(0.0, 0.02), wave.sample_rate),
            2.0 * SpectralCentroid(part(0.3, 0.35), wave.sample_rate));
  // A metal ring, not a burst alone: still clearly audible a third of a second later.
  EXPECT_GT(RmsDbfs(part(0.3, 0.4)), -45.0);
}

}  // namespace
}  // namespace pikarin::sfx_test
