#include "sound/wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio_fixtures.h"
#include "platform/audio_device.h"
#include "sound/game_sound.h"
#include "sound/music.h"

namespace pikarin {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing_audio::DiskAudio;
using testing_audio::GeneratedAssets;
using testing_audio::LoudFrames;
using testing_audio::Peak;

// Quiet enough to count as silence: the mixer writes exact zeros when nothing plays.
constexpr int kQuiet = 100;

TEST(PlayWaveTest, EmptyNameStartsNothingWithoutTouchingTheDevice) {
  platform::ResetAudioDeviceForTests();
  EXPECT_FALSE(PlayWave(""));
  GameSound().PlayEffect("");
  EXPECT_EQ(platform::AudioOpenAttempts(), 0);
}

TEST(PlayWaveTest, EffectIsHeard) {
  GeneratedAssets assets;
  assets.WriteTone("tou.wav", 440, 0.3, 8000);
  DiskAudio disk;
  ASSERT_TRUE(disk.Open());
  const std::size_t start = disk.FramesWritten();
  EXPECT_TRUE(PlayWave("tou.wav"));
  ASSERT_TRUE(disk.WaitForSound(start, 1000));
  ASSERT_TRUE(disk.WaitForSilence(start, kQuiet, 100ms));
  const auto frames = disk.Finish();
  EXPECT_NEAR(Peak(frames, 0, frames.size()), 8000, 200);
  // |8000 sin| stays above 1000 for about 92 % of the time.
  EXPECT_GE(LoudFrames(frames, 0, frames.size(), 1000), disk.Frames(300ms) * 85 / 100);
}

// The opponents' sound is dropped while the player's is still playing, and the player's plays
// to its end; once it has ended, the next effect starts.
TEST(PlayWaveTest, EffectDuringAnotherIsRefusedAndTheFirstPlaysOn) {
  GeneratedAssets assets;
  assets.WriteTone("tou.wav", 440, 0.4, 6000);
  assets.WriteTone("sd(2).dat", 880, 0.2, 20000);
  DiskAudio disk;
  ASSERT_TRUE(disk.Open());
  const std::size_t first_start = disk.FramesWritten();
  EXPECT_TRUE(PlayWave("tou.wav"));
  EXPECT_FALSE(PlayWave("sd(2).dat"));
  // The file lags the mixer, so once it has gone quiet the first effect has ended.
  ASSERT_TRUE(disk.WaitForSound(first_start, 1000));
  ASSERT_TRUE(disk.WaitForSilence(first_start, kQuiet, 100ms));
  const std::size_t second_start = disk.FramesWritten();
  EXPECT_TRUE(PlayWave("sd(2).dat"));
  ASSERT_TRUE(disk.WaitForSound(second_start, 1000));
  ASSERT_TRUE(disk.WaitForSilence(second_start, kQuiet, 100ms));
  const auto frames = disk.Finish();

  EXPECT_NEAR(Peak(frames, 0, second_start), 6000, 200) << "only the first effect was heard";
  EXPECT_GE(LoudFrames(frames, 0, second_start, 1000), disk.Frames(400ms) * 85 / 100)
      << "the first effect was cut short";
  EXPECT_NEAR(Peak(frames, second_start, frames.size()), 20000, 400);
}

TEST(PlayWaveTest, MissingOrUnplayableFilesAreSilent) {
  GeneratedAssets assets;
  assets.WriteBytes("bad.wav", "RIFF\x10\0\0\0WAVEjunkjunk"s);
  assets.WriteBytes("empty.wav", "");
  assets.WriteTone("pi.wav", 440, 0.1, 8000);
  DiskAudio disk;
  ASSERT_TRUE(disk.Open());
  const std::size_t failures = disk.FramesWritten();
  for (const char* name : {"missing.wav", "bad.wav", "empty.wav", "bad.wav", "../pi.wav"}) {
    EXPECT_FALSE(PlayWave(name)) << name;
  }
  // Listens for a while, on the file's clock, in case one of them sounds after all: longer
  // than the file lags behind the mixer.
  ASSERT_TRUE(disk.WaitForFrames(failures + disk.Frames(300ms)));
  const std::size_t after_failures = disk.FramesWritten();
  EXPECT_TRUE(PlayWave("pi.wav")) << "a good effect still plays after failures";
  ASSERT_TRUE(disk.WaitForSound(after_failures, 7000));
  const auto frames = disk.Finish();
  EXPECT_EQ(Peak(frames, 0, after_failures), 0);
  EXPECT_GT(Peak(frames, after_failures, frames.size()), 7000);
}

TEST(PlayWaveTest, NoAudioDeviceIsSilentAndTriedOnlyOnce) {
  GeneratedAssets assets;
  assets.WriteTone("tou.wav", 440, 0.1, 8000);
  assets.WriteMelody("spain.mid", 0.2, 0.4);
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = previous != nullptr ? previous : "";
  platform::ResetAudioDeviceForTests();
  setenv("SDL_AUDIODRIVER", "nonexistent", 1);
  EXPECT_FALSE(platform::EnsureAudioDevice());
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(PlayWave("tou.wav"));
  music::Load("spain.mid");
  music::Play();
  music::SetLoop(-1);
  music::Stop();
  EXPECT_EQ(platform::AudioOpenAttempts(), 1);
  platform::ResetAudioDeviceForTests();
  if (previous != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace pikarin
