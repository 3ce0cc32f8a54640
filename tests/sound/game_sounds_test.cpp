// The game's own effects and music, as the build makes them, played through the real back end.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio_fixtures.h"
#include "platform/assets.h"
#include "sound/music.h"
#include "sound/wave.h"

namespace pikarin {
namespace {

using namespace std::chrono_literals;
using testing_audio::DiskAudio;
using testing_audio::GeneratedAssets;
using testing_audio::LoudFrames;

constexpr int kAudible = 300;

struct Effect {
  const char* name;
  int milliseconds;  // its length, a little rounded up
};

TEST(GameSounds, EveryEffectLoadsAndIsHeard) {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  DiskAudio disk;
  ASSERT_TRUE(disk.Open());
  for (const Effect& effect :
       {Effect{"tou.wav", 200}, Effect{"sd(1).dat", 200}, Effect{"sd(2).dat", 200},
        Effect{"pass1.wav", 820}, Effect{"fight.wav", 820}, Effect{"kaminari.wav", 2220},
        Effect{"pi.wav", 120}, Effect{"sentaku.wav", 100}}) {
    SCOPED_TRACE(effect.name);
    const std::size_t start = disk.FramesWritten();
    EXPECT_TRUE(PlayWave(effect.name));
    ASSERT_TRUE(disk.WaitForFrames(
        start + disk.Frames(std::chrono::milliseconds(effect.milliseconds) + 150ms)));
    const std::size_t end = disk.FramesWritten();
    const auto frames = disk.Finish();
    EXPECT_GT(LoudFrames(frames, start, end, kAudible), disk.Frames(20ms));
    ASSERT_TRUE(disk.Open());
  }
}

// Each piece the build made, from its Ogg Vorbis recording alone: without the MIDI file beside
// it, nothing but the recording can be what is heard.
TEST(GameSounds, EveryPieceOfMusicLoadsAndIsHeardFromItsRecording) {
  for (const char* piece : {"msensei.mid", "spain.mid", "hajou.mid", "daremo.mid"}) {
    SCOPED_TRACE(piece);
    GeneratedAssets assets;
    std::filesystem::path recording = piece;
    recording.replace_extension(".ogg");
    std::filesystem::copy_file(std::filesystem::path(PIKARIN_ASSET_DIR) / recording,
                               assets.Dir() / recording);
    DiskAudio disk;
    ASSERT_TRUE(disk.Open());
    music::Load(piece);
    const std::size_t start = disk.FramesWritten();
    music::Play();
    music::SetLoop(-1);
    ASSERT_TRUE(disk.WaitForFrames(start + disk.Frames(2500ms)));
    const auto frames = disk.Finish();
    music::Stop();
    EXPECT_GT(LoudFrames(frames, start, frames.size(), kAudible), disk.Frames(1000ms));
  }
}

}  // namespace
}  // namespace pikarin
