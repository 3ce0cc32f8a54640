#include "sound/music.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "audio_fixtures.h"
#include "sound/wave.h"

namespace pikarin {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing_audio::DiskAudio;
using testing_audio::GeneratedAssets;
using testing_audio::LoudFrames;
using testing_audio::Peak;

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
    music::Load("spain.mid");
    const std::size_t start = disk.FramesWritten();
    music::Play();
    if (loop) music::SetLoop(-1);
    // Long past the piece's end, then a second to listen to.
    const std::size_t late = start + disk.Frames(2800ms);
    ASSERT_TRUE(disk.WaitForFrames(late + disk.Frames(1000ms)));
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
  music::Load("hajou.mid");
  const std::size_t start = disk.FramesWritten();
  music::Play();
  ASSERT_TRUE(disk.WaitForSound(start, kAudible));
  const std::size_t first_stop = disk.FramesWritten();
  music::Stop();
  // What follows is heard for a set time each, on the file's clock.
  ASSERT_TRUE(disk.WaitForFrames(first_stop + disk.Frames(800ms)));
  const std::size_t second_play = disk.FramesWritten();
  music::Play();
  // Past the note and its release.
  ASSERT_TRUE(disk.WaitForFrames(second_play + disk.Frames(1400ms)));
  music::Stop();
  ASSERT_TRUE(disk.WaitForFrames(disk.FramesWritten() + disk.Frames(100ms)));
  const std::size_t third_play = disk.FramesWritten();
  music::Play();
  ASSERT_TRUE(disk.WaitForFrames(third_play + disk.Frames(400ms)));
  const auto frames = disk.Finish();

  EXPECT_GT(Peak(frames, 0, first_stop), kAudible);
  // The file lags a little behind the device; after that margin the stop must have silenced it.
  EXPECT_LT(Peak(frames, first_stop + disk.Frames(150ms), second_play), kAudible)
      << "still sounding after music::Stop";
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
  music::Load("daremo.mid");
  const std::size_t start = disk.FramesWritten();
  music::Play();
  music::SetLoop(-1);
  ASSERT_TRUE(disk.WaitForSound(start, kAudible));
  EXPECT_TRUE(PlayWave("fight.wav")) << "music must not count as a playing effect";
  music::Stop();
  const std::size_t music_stopped = disk.FramesWritten();
  ASSERT_TRUE(disk.WaitForFrames(music_stopped + disk.Frames(700ms)));
  const auto frames = disk.Finish();
  // The effect's 0.6 s go on after the music stopped.
  EXPECT_GT(LoudFrames(frames, music_stopped + disk.Frames(150ms),
                       music_stopped + disk.Frames(450ms), 1000),
            disk.Frames(200ms))
      << "stopping the music cut the effect";
}

// The build records each piece and ships the recording as Ogg Vorbis ("spain.mid" beside
// "spain.ogg"). The recording is what plays; without a usable one the MIDI file is synthesised.
// Here the recording is a steady tone of 2 s and the MIDI file a note of 0.25 s, so what sounds
// after a second tells which one plays.
TEST(MusicTest, TheRecordingOfAPieceIsWhatPlaysAndWithoutAUsableOneItsMidiFile) {
  enum class Heard { kRecording, kMidi };
  enum class Recording { kNone, kTone, kDamaged, kMidiFile, kWaveFile, kOldWaveRecording };
  struct Case {
    const char* name;
    bool midi_file;
    Recording recording;
    Heard heard;
  };
  const Case cases[] = {
      {"a recording", true, Recording::kTone, Heard::kRecording},
      {"only a recording", false, Recording::kTone, Heard::kRecording},
      {"no recording", true, Recording::kNone, Heard::kMidi},
      {"a recording cut off in its headers", true, Recording::kDamaged, Heard::kMidi},
      {"a MIDI file as the recording", true, Recording::kMidiFile, Heard::kMidi},
      {"a wave file as the recording", true, Recording::kWaveFile, Heard::kMidi},
      {"only an older build's wave recording", true, Recording::kOldWaveRecording, Heard::kMidi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GeneratedAssets assets;
    if (c.midi_file) assets.WriteMelody("spain.mid", 0.25, 3.0);
    switch (c.recording) {
      case Recording::kNone:
        break;
      case Recording::kTone:
        assets.WriteOggTone("spain.ogg", 440, 2.0, 8000);
        break;
      case Recording::kDamaged:
        assets.WriteOggTone("spain.ogg", 440, 2.0, 8000);
        std::filesystem::resize_file(assets.Dir() / "spain.ogg", 200);
        break;
      case Recording::kMidiFile:
        assets.WriteMelody("spain.ogg", 2.0, 3.0);
        break;
      case Recording::kWaveFile:
        assets.WriteTone("spain.ogg", 440, 2.0, 8000);
        break;
      case Recording::kOldWaveRecording:
        assets.WriteTone("spain.wav", 440, 2.0, 8000);
        break;
    }
    DiskAudio disk;
    ASSERT_TRUE(disk.Open());
    music::Load("spain.mid");
    const std::size_t start = disk.FramesWritten();
    music::Play();
    ASSERT_TRUE(disk.WaitForFrames(start + disk.Frames(1500ms)));
    const auto frames = disk.Finish();
    const std::size_t late_sound =
        LoudFrames(frames, start + disk.Frames(900ms), start + disk.Frames(1400ms), kAudible);
    if (c.heard == Heard::kRecording) {
      EXPECT_GT(late_sound, disk.Frames(300ms)) << "the recording did not play";
    } else {
      EXPECT_GT(LoudFrames(frames, start, start + disk.Frames(400ms), kAudible), disk.Frames(100ms))
          << "the MIDI file did not play";
      EXPECT_EQ(late_sound, 0u) << "something other than the MIDI file played";
    }
  }
}

// A looping recording as SDL_mixer plays it: one second of a 441 Hz tone, exactly 441 periods,
// so that played over and over it is one unbroken tone. Where SDL_mixer goes back to the start
// of the stream, a gap would show as a run of quiet frames longer than a zero crossing, and a
// jump as a step between frames steeper than the tone ever takes.
TEST(MusicTest, ALoopingRecordingRunsOnIntoItsStartWithoutAGapOrAClick) {
  GeneratedAssets assets;
  assets.WriteOggTone("spain.ogg", 441, 1.0, 8000);
  DiskAudio disk;
  ASSERT_TRUE(disk.Open());
  music::Load("spain.mid");
  const std::size_t start = disk.FramesWritten();
  music::Play();
  music::SetLoop(-1);
  ASSERT_TRUE(disk.WaitForSound(start, kAudible));
  const std::size_t first_sound = disk.FramesWritten();
  // Three joins, and a little more.
  ASSERT_TRUE(disk.WaitForFrames(first_sound + disk.Frames(3300ms)));
  const auto frames = disk.Finish();

  // From a tenth of a second after it was heard (past the restart SetLoop makes) to the end.
  const std::size_t from = first_sound + disk.Frames(100ms);
  ASSERT_GT(frames.size(), from + disk.Frames(3000ms));
  const int peak = Peak(frames, from, frames.size());
  ASSERT_GT(peak, 1000);
  // The loudest channel's size follows |sin|, whose steepest step is the tone's own.
  const double steepest = 2 * std::numbers::pi * 441.0 / disk.Frequency() * peak;
  std::size_t quiet_run = 0;
  std::size_t longest_quiet_run = 0;
  int largest_step = 0;
  for (std::size_t i = from; i < frames.size(); ++i) {
    quiet_run = frames[i] < peak / 10 ? quiet_run + 1 : 0;
    longest_quiet_run = std::max(longest_quiet_run, quiet_run);
    if (i > from) largest_step = std::max(largest_step, std::abs(frames[i] - frames[i - 1]));
  }
  // |sin| stays below a tenth of its peak for a thirty-second of its period at each crossing;
  // twice that is allowed.
  EXPECT_LE(longest_quiet_run, static_cast<std::size_t>(disk.Frequency() / 441 / 16))
      << "a gap in the loop";
  EXPECT_LE(largest_step, 1.5 * steepest) << "a click in the loop";
}

TEST(MusicTest, MissingOrBrokenPiecesAreSilent) {
  GeneratedAssets assets;
  assets.WriteBytes("broken.mid", "MThd\0\0\0\6garbage"s);
  DiskAudio disk;
  ASSERT_TRUE(disk.Open());
  const std::size_t start = disk.FramesWritten();
  for (const char* name : {"missing.mid", "broken.mid", "", "../broken.mid"}) {
    music::Load(name);
    music::Play();
    music::SetLoop(-1);
    music::Stop();
    music::Play();
  }
  music::SetLoop(-1);
  music::Stop();
  // Listens for a while, on the file's clock: longer than the file lags behind the mixer.
  ASSERT_TRUE(disk.WaitForFrames(start + disk.Frames(300ms)));
  const auto frames = disk.Finish();
  EXPECT_EQ(Peak(frames, 0, frames.size()), 0);
}

}  // namespace
}  // namespace pikarin
