#include "sound/music.h"

#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "sound/wave.h"

namespace pikarin {
namespace {

using namespace std::chrono_literals;
using testing_audio::DiskAudio;
using testing_audio::GeneratedAssets;
using testing_audio::LoudFrames;
using testing_audio::Peak;
using testing_audio::WaitMs;

// Above FluidSynth's reverb tail, well below a held note.
constexpr int kAudible = 300;

// A short piece (a note of 0.25 s in 0.6 s), long past its end: only the looping one still
// sounds.
TEST(MusicTest, PieceIsHeardAndKeepsSoundingPastItsEndOnlyWhenLooping) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "played once");
    GeneratedAssets assets;
    assets.WriteMelody("spain.mid", 0.25, 0.6);
    DiskAudio disk;
    ASSERT_TRUE(disk.Open());
    MTReadFile("spain.mid");
    const std::size_t start = disk.FramesWritten();
    MTPlay();
    if (loop) MTSetLoop(-1);
    WaitMs(2800);
    const std::size_t late = disk.FramesWritten();
    WaitMs(1000);
    const auto frames = disk.Finish();

    EXPECT_GT(LoudFrames(frames, start, start + disk.Frames(600ms), kAudible), disk.Frames(150ms));
    const std::size_t late_sound = LoudFrames(frames, late, frames.size(), kAudible);
    if (loop) {
      EXPECT_GT(late_sound, disk.Frames(150ms));
    } else {
      EXPECT_EQ(late_sound, 0u);
    }
  }
}

TEST(MusicTest, StopSilencesAtOnceAndPlayStartsAgainFromTheBeginning) {
  GeneratedAssets assets;
  // A note of 0.8 s, then silence to 3 s: where the piece was stopped decides whether a resumed
  // piece would sound, a restarted one always does.
  assets.WriteMelody("hajou.mid", 0.8, 3.0);
  DiskAudio disk;
  ASSERT_TRUE(disk.Open());
  MTReadFile("hajou.mid");
  MTPlay();
  WaitMs(200);
  const std::size_t first_stop = disk.FramesWritten();
  MTStop();
  WaitMs(800);
  const std::size_t second_play = disk.FramesWritten();
  MTPlay();
  WaitMs(1400);  // past the note and its release
  MTStop();
  WaitMs(100);
  const std::size_t third_play = disk.FramesWritten();
  MTPlay();
  WaitMs(400);
  const auto frames = disk.Finish();

  EXPECT_GT(Peak(frames, 0, first_stop), kAudible);
  // The file lags a little behind the device; after that margin the stop must have silenced it.
  EXPECT_LT(Peak(frames, first_stop + disk.Frames(150ms), second_play), kAudible)
      << "still sounding after MTStop";
  EXPECT_GT(LoudFrames(frames, second_play, second_play + disk.Frames(800ms), kAudible),
            disk.Frames(300ms))
      << "the stopped piece did not play again";
  EXPECT_GT(LoudFrames(frames, third_play, frames.size(), kAudible), disk.Frames(100ms))
      << "the piece did not start from its beginning";
}

TEST(MusicTest, EffectsAndMusicDoNotInterfere) {
  GeneratedAssets assets;
  assets.WriteMelody("daremo.mid", 2.0, 2.5);
  assets.WriteTone("fight.wav", 440, 0.6, 8000);
  DiskAudio disk;
  ASSERT_TRUE(disk.Open());
  MTReadFile("daremo.mid");
  MTPlay();
  MTSetLoop(-1);
  WaitMs(200);
  EXPECT_NE(PlayWave("fight.wav", 0), 0) << "music must not count as a playing effect";
  MTStop();
  const std::size_t music_stopped = disk.FramesWritten();
  WaitMs(700);
  const auto frames = disk.Finish();
  // The effect's 0.6 s go on after the music stopped.
  EXPECT_GT(LoudFrames(frames, music_stopped + disk.Frames(150ms),
                       music_stopped + disk.Frames(450ms), 1000),
            disk.Frames(200ms))
      << "stopping the music cut the effect";
}

TEST(MusicTest, MissingOrBrokenPiecesAreSilent) {
  GeneratedAssets assets;
  assets.WriteBytes("broken.mid", "MThd\0\0\0\6garbage");
  DiskAudio disk;
  ASSERT_TRUE(disk.Open());
  for (const char* name : {"missing.mid", "broken.mid", "", "../broken.mid"}) {
    MTReadFile(name);
    MTPlay();
    MTSetLoop(-1);
    MTStop();
    MTPlay();
  }
  MTSetLoop(-1);
  MTStop();
  WaitMs(200);
  const auto frames = disk.Finish();
  EXPECT_EQ(Peak(frames, 0, frames.size()), 0);
}

}  // namespace
}  // namespace pikarin
