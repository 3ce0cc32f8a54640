// The recordings of the music: when each MIDI message sounds, how a piece is recorded once or
// as a loop, mastering, and the four recordings the build made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "midi_reader.h"
#include "ogg_reader.h"
#include "pieces.h"
#include "render.h"
#include "smf.h"
#include "wave_reader.h"

namespace {

using pikarin::music::MidiFile;
using pikarin::music::Recording;
using pikarin::music::TimedMessage;

constexpr int kRate = pikarin::music::kRecordingRate;

MidiFile parse(const std::vector<pikarin::music::Track>& tracks, std::uint32_t end_tick) {
  return pikarin::music::readSmf(pikarin::music::smfFile(tracks, end_tick));
}

// A piano note from 1.0 s to the very end of a piece of 2.0 s at 120 beats a minute: it dies
// away after the end, so a loop hears it again at its start.
MidiFile lateNote() {
  std::vector<pikarin::music::Track> tracks(2);
  tracks[0].tempo(0, 120);
  tracks[1].programChange(0, 0, 0);
  tracks[1].controller(0, 0, 7, 100);
  tracks[1].noteOn(960, 0, 60, 100);
  tracks[1].noteOff(1920, 0, 60);
  return parse(tracks, 1920);
}

float peakIn(const Recording& recording, double from_seconds, double to_seconds) {
  const auto first = static_cast<std::size_t>(2 * std::llround(from_seconds * kRate));
  const auto last = std::min(recording.samples.size(),
                             static_cast<std::size_t>(2 * std::llround(to_seconds * kRate)));
  float peak = 0;
  for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::fabs(recording.samples[i]));
  return peak;
}

TEST(Timeline, PlacesEveryChannelMessageAtItsFrameThroughTempoChanges) {
  std::vector<pikarin::music::Track> tracks(3);
  tracks[0].tempo(0, 120);
  tracks[0].tempo(960, 60);
  tracks[1].noteOn(0, 0, 60, 90);
  tracks[1].noteOff(480, 0, 60);
  tracks[1].controller(960, 0, 64, 127);
  tracks[2].noteOn(960, 1, 67, 80);
  tracks[2].noteOff(1440, 1, 67);
  const pikarin::music::Timeline timeline = pikarin::music::timelineOf(parse(tracks, 1920), kRate);

  // 120 a minute: a quarter (480 ticks) is 0.5 s; from tick 960 on, 60 a minute: 1 s.
  const std::vector<std::tuple<std::int64_t, int, int>> expected = {
      {0, 0x90, 60},          // tick 0
      {kRate / 2, 0x80, 60},  // 480: 0.5 s
      {kRate, 0xB0, 64},      // 960: 1 s, track 1 before track 2
      {kRate, 0x91, 67},      //
      {2 * kRate, 0x81, 67},  // 1440: 2 s
  };
  ASSERT_EQ(timeline.messages.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(timeline.messages[i].frame, std::get<0>(expected[i]));
    EXPECT_EQ(timeline.messages[i].status, std::get<1>(expected[i]));
    EXPECT_EQ(timeline.messages[i].data1, std::get<2>(expected[i]));
  }
  EXPECT_EQ(timeline.end_frame, 3 * kRate) << "tick 1920: 2 s + 480 ticks at 60";
}

TEST(Timeline, WithoutATempoEventAQuarterIsHalfASecond) {
  std::vector<pikarin::music::Track> tracks(1);
  tracks[0].noteOn(240, 0, 60, 90);
  tracks[0].noteOff(720, 0, 60);
  const pikarin::music::Timeline timeline = pikarin::music::timelineOf(parse(tracks, 960), 48000);
  ASSERT_EQ(timeline.messages.size(), 2u);
  EXPECT_EQ(timeline.messages[0].frame, 12000);
  EXPECT_EQ(timeline.messages[1].frame, 36000);
  EXPECT_EQ(timeline.end_frame, 48000);
}

TEST(Recording, OncePlaysToItsEndAndOnUntilTheSoundHasDiedAway) {
  const Recording once = pikarin::music::recordPiece(lateNote(), PIKARIN_SOUNDFONT, false);
  EXPECT_LT(peakIn(once, 0, 0.99), 1e-6f) << "nothing sounds before the note";
  EXPECT_GT(peakIn(once, 1.0, 1.5), 0.01f);
  EXPECT_GT(once.frames(), 2 * kRate) << "the tail after the end is kept";
  EXPECT_LT(once.frames(), 10 * kRate);
  const double end = static_cast<double>(once.frames()) / kRate;
  EXPECT_LT(peakIn(once, end - 0.1, end), 1e-5f) << "it must not stop while still sounding";
}

TEST(Recording, ALoopLastsOnePassAndBeginsWithTheEndOfThePassBeforeStillRinging) {
  const MidiFile piece = lateNote();
  const Recording once = pikarin::music::recordPiece(piece, PIKARIN_SOUNDFONT, false);
  const Recording loop = pikarin::music::recordPiece(piece, PIKARIN_SOUNDFONT, true);
  const std::int64_t pass = pikarin::music::recordedLength(piece);
  ASSERT_EQ(loop.frames(), pass);
  EXPECT_LE(std::abs(pass - std::int64_t{2} * kRate), 32);
  EXPECT_GT(peakIn(loop, 0, 0.05), 1e-3f) << "the note released at the end rings on at the start";
  // Until the note starts again, the loop's start is the once-played piece's tail (but for the
  // chorus, in the first tenth of a second where it fades in), and silent where that has ended.
  const auto tail_start = static_cast<std::size_t>(2 * pass);
  const std::size_t tail = once.samples.size() - tail_start;
  for (std::size_t i = 0; i < static_cast<std::size_t>(2 * 0.99 * kRate); ++i) {
    const float expected = i < tail ? once.samples[tail_start + i] : 0;
    ASSERT_NEAR(loop.samples[i], expected, i < 2 * kRate / 10 ? 2e-2 : 1e-5) << "sample " << i;
  }
  // From then on the second pass is the first one again, plus what is left of the tail.
  EXPECT_GT(peakIn(loop, 1.0, 1.5), 0.01f);
}

TEST(Recording, TheSameFileAlwaysRecordsTheSameSamples) {
  const Recording first = pikarin::music::recordPiece(lateNote(), PIKARIN_SOUNDFONT, true);
  const Recording second = pikarin::music::recordPiece(lateNote(), PIKARIN_SOUNDFONT, true);
  EXPECT_EQ(first.samples, second.samples);
}

TEST(Recording, AMissingSoundfontOrAnEmptyPieceIsAnError) {
  EXPECT_THROW(pikarin::music::recordPiece(lateNote(), "/nonexistent/soundfont.sf2", false),
               std::runtime_error);
  std::vector<pikarin::music::Track> tracks(1);
  EXPECT_THROW(pikarin::music::recordPiece(parse(tracks, 0), PIKARIN_SOUNDFONT, false),
               std::runtime_error);
}

Recording tone(double amplitude, double seconds) {
  Recording recording;
  for (std::int64_t i = 0; i < std::llround(seconds * kRate); ++i) {
    const auto sample =
        static_cast<float>(amplitude * std::sin(2 * M_PI * 441.0 * static_cast<double>(i) / kRate));
    recording.samples.push_back(sample);
    recording.samples.push_back(sample / 2);
  }
  return recording;
}

TEST(Mastering, ReachesTheLoudnessUnlessThePeakWouldPassTheCeiling) {
  struct Case {
    double amplitude;
    double loudness_db;
    double ceiling_db;
    double expected_loudness_db;
  };
  // A sine of amplitude a at half that in the other channel: RMS a * sqrt(5/16).
  const double crest_db = 20 * std::log10(std::sqrt(16.0 / 5.0));  // peak above RMS
  const Case cases[] = {
      {0.01, -20, -1, -20},           // raised
      {0.9, -20, -1, -20},            // lowered
      {0.01, -3, -1, -1 - crest_db},  // the ceiling holds it back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amplitude);
    Recording recording = tone(c.amplitude, 1.0);
    pikarin::music::master(recording, c.loudness_db, c.ceiling_db);
    EXPECT_NEAR(pikarin::music::loudnessDb(recording), c.expected_loudness_db, 0.01);
    EXPECT_LE(pikarin::music::peakDb(recording), c.ceiling_db + 1e-6);
  }
  Recording silence;
  silence.samples.assign(1000, 0.0f);
  EXPECT_EQ(pikarin::music::master(silence, -20, -1), 1.0);
  EXPECT_EQ(*std::ranges::max_element(silence.samples), 0.0f);
}

}  // namespace

namespace pikarin::music {
void PrintTo(const Piece& piece, std::ostream* out) {
  *out << piece.file;
}
}  // namespace pikarin::music

namespace {

// The four recordings the build made from the game's MIDI files: the wave file it recorded, and
// the Ogg Vorbis file encoded from it that ships, decoded as the game decodes it.
class BuiltRecording : public testing::TestWithParam<pikarin::music::Piece> {
 protected:
  void SetUp() override {
    const std::filesystem::path midi = std::filesystem::path(PIKARIN_MUSIC_DIR) / GetParam().file;
    std::filesystem::path shipped = midi;
    shipped.replace_extension(".ogg");
    const std::filesystem::path recording =
        std::filesystem::path(PIKARIN_RECORDING_DIR) / shipped.filename().replace_extension(".wav");
    ASSERT_NO_THROW(decoded_ = pikarin::wave_test::ReadWaveFile(recording));
    ASSERT_NO_THROW(shipped_ = pikarin::ogg_test::ReadOggVorbisFile(shipped));
    const MidiFile file = pikarin::music::readSmf(pikarin::music::readBytes(midi.string()));
    end_frame_ = pikarin::music::timelineOf(file, kRate).end_frame;
    pass_frames_ = pikarin::music::recordedLength(file);
  }

  int peakOf(std::size_t first_frame, std::size_t last_frame) const {
    int peak = 0;
    for (std::size_t i = 2 * first_frame; i < 2 * last_frame; ++i) {
      peak = std::max(peak, std::abs(int{decoded_.samples[i]}));
    }
    return peak;
  }

  pikarin::wave_test::WaveFile decoded_;
  pikarin::ogg_test::DecodedOgg shipped_;
  std::int64_t end_frame_ = 0;
  std::int64_t pass_frames_ = 0;
};

TEST_P(BuiltRecording, IsCdQualityStereoOfTheRightLength) {
  EXPECT_EQ(decoded_.format_tag, 1);
  EXPECT_EQ(decoded_.sample_rate, 44100);
  EXPECT_EQ(decoded_.channels, 2);
  EXPECT_EQ(decoded_.bits_per_sample, 16);
  const auto frames = static_cast<std::int64_t>(decoded_.Frames());
  EXPECT_LE(std::abs(pass_frames_ - end_frame_), 32) << "a pass within half a block";
  if (GetParam().loops) {
    EXPECT_EQ(frames, pass_frames_) << "a loop lasts exactly one pass";
  } else {
    EXPECT_GT(frames, end_frame_);
    EXPECT_LE(frames, end_frame_ + std::int64_t{8} * kRate);
    EXPECT_LT(peakOf(decoded_.Frames() - kRate / 10, decoded_.Frames()), 33)
        << "the piece must die away, not stop (-60 dB)";
  }
}

TEST_P(BuiltRecording, IsAsLoudAsTheOthersAndNeverClips) {
  double sum = 0;
  for (const std::int16_t sample : decoded_.samples) sum += static_cast<double>(sample) * sample;
  const double rms = std::sqrt(sum / static_cast<double>(decoded_.samples.size())) / 32767.0;
  EXPECT_NEAR(20 * std::log10(rms), -20.0, 0.2);
  EXPECT_LE(peakOf(0, decoded_.Frames()), 29204) << "above -1 dBFS";
}

// The shipped file must give back the recording frame for frame: the encoder adds no silence at
// the start, and the last page's granule position cuts the last block's padding, so a loop is as
// long as the recording's and joins where it does.
TEST_P(BuiltRecording, ShipsAsOggVorbisOfExactlyTheRecordingsFrames) {
  EXPECT_EQ(shipped_.channels, 2);
  EXPECT_EQ(shipped_.sample_rate, 44100);
  EXPECT_EQ(shipped_.declared_frames, static_cast<std::int64_t>(decoded_.Frames()));
  ASSERT_EQ(shipped_.Frames(), decoded_.Frames());
  // The difference between the recording and what is heard: coding noise well below the music
  // (a shift of one frame would leave 14–15 dB).
  double signal = 0;
  double noise = 0;
  int peak = 0;
  for (std::size_t i = 0; i < decoded_.samples.size(); ++i) {
    const double difference = static_cast<double>(shipped_.samples[i]) - decoded_.samples[i];
    signal += static_cast<double>(decoded_.samples[i]) * decoded_.samples[i];
    noise += difference * difference;
    peak = std::max(peak, std::abs(int{shipped_.samples[i]}));
  }
  EXPECT_GT(10 * std::log10(signal / noise), 20.0);
  EXPECT_LT(peak, 32767) << "the decoded music clips";
}

class BuiltLoop : public BuiltRecording {
 protected:
  // No frame at the join of the loop's end to its start steps further than neighbouring frames
  // do within a thousand frames either side of it: no click, and (the join being the frames
  // themselves) no gap.
  static void ExpectSmoothJoin(const std::vector<std::int16_t>& samples) {
    const std::size_t frames = samples.size() / 2;
    ASSERT_GT(frames, 2000u);
    const auto step = [&](std::size_t a, std::size_t b, int channel) {
      return std::abs(samples[2 * a + channel] - samples[2 * b + channel]);
    };
    for (int channel = 0; channel < 2; ++channel) {
      int largest_near = 0;
      for (std::size_t i = frames - 1000; i + 1 < frames; ++i) {
        largest_near = std::max(largest_near, step(i, i + 1, channel));
      }
      for (std::size_t i = 0; i + 1 < 1000; ++i) {
        largest_near = std::max(largest_near, step(i, i + 1, channel));
      }
      EXPECT_LE(step(frames - 1, 0, channel), largest_near) << "channel " << channel;
    }
  }
};

TEST_P(BuiltLoop, JoinsItsEndToItsBeginningWithoutAJump) {
  {
    SCOPED_TRACE("the recording");
    ExpectSmoothJoin(decoded_.samples);
  }
  {
    SCOPED_TRACE("the shipped Ogg Vorbis file, decoded");
    ExpectSmoothJoin(shipped_.samples);
  }
  EXPECT_GT(peakOf(0, kRate / 20), 0) << "the end of the pass before rings into the start";
}

std::vector<pikarin::music::Piece> loopingPieces() {
  std::vector<pikarin::music::Piece> looping;
  for (const pikarin::music::Piece& piece : pikarin::music::pieces()) {
    if (piece.loops) looping.push_back(piece);
  }
  return looping;
}

std::string pieceName(const testing::TestParamInfo<pikarin::music::Piece>& piece) {
  const std::string file = piece.param.file;
  return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(EveryPiece, BuiltRecording, testing::ValuesIn(pikarin::music::pieces()),
                         pieceName);
INSTANTIATE_TEST_SUITE_P(EveryLoop, BuiltLoop, testing::ValuesIn(loopingPieces()), pieceName);

}  // namespace
