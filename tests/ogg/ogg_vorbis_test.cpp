// The build's Ogg Vorbis writer, decoded by libvorbisfile as SDL2_mixer decodes it: the length
// must come back sample-exact and in place, since the game loops the music at the stream's end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "ogg_reader.h"
#include "ogg_vorbis_writer.h"

namespace pikarin {
namespace {

// A chord of two tones at full strength from the very first frame, left and right different: a
// decoder that shifts, drops or adds samples at either end shows as a large difference.
std::vector<std::int16_t> Chord(std::size_t frames, int channels) {
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / 44100.0;
    for (int channel = 0; channel < channels; ++channel) {
      const double hertz = channel == 0 ? 441.0 : 661.5;
      const double value = 0.3 * std::cos(2 * std::numbers::pi * hertz * t) +
                           0.1 * std::sin(2 * std::numbers::pi * 3.0 * hertz * t);
      samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
    }
  }
  return samples;
}

// The decoded signal's difference from the original, in dB below the original's power.
double SignalToErrorDb(const std::vector<std::int16_t>& original,
                       const std::vector<std::int16_t>& decoded) {
  double signal = 0;
  double error = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    const double difference = static_cast<double>(decoded[i]) - original[i];
    signal += static_cast<double>(original[i]) * original[i];
    error += difference * difference;
  }
  return 10 * std::log10(signal / std::max(error, 1.0));
}

TEST(OggVorbisWriter, DecodesToExactlyTheFramesWrittenAndInPlace) {
  struct Case {
    int channels;
    std::size_t frames;
  };
  // One frame; shorter than a Vorbis block; exactly the writer's block; one over it; a second
  // and a bit, as the pieces end on no boundary.
  const Case cases[] = {{2, 1}, {1, 100}, {2, 4096}, {2, 4097}, {1, 44101}, {2, 44101}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.frames << " frames");
    const std::vector<std::int16_t> samples = Chord(c.frames, c.channels);
    const ogg_test::DecodedOgg decoded =
        ogg_test::DecodeOggVorbis(ogg::EncodeOggVorbis(samples, {.channels = c.channels}));
    EXPECT_EQ(decoded.channels, c.channels);
    EXPECT_EQ(decoded.sample_rate, 44100);
    EXPECT_EQ(decoded.declared_frames, static_cast<std::int64_t>(c.frames));
    ASSERT_EQ(decoded.Frames(), c.frames);
    if (c.frames >= 4096) {
      EXPECT_GT(SignalToErrorDb(samples, decoded.samples), 25.0);
      // The first and last hundredths alone, where priming and padding would show: a shift of
      // a single frame leaves about 21 dB here, the encoder alone 28 dB or more.
      const std::ptrdiff_t edge = 441 * static_cast<std::ptrdiff_t>(c.channels);
      const std::vector<std::int16_t> head(samples.begin(), samples.begin() + edge);
      const std::vector<std::int16_t> tail(samples.end() - edge, samples.end());
      EXPECT_GT(SignalToErrorDb(head, {decoded.samples.begin(), decoded.samples.begin() + edge}),
                25.0);
      EXPECT_GT(SignalToErrorDb(tail, {decoded.samples.end() - edge, decoded.samples.end()}), 25.0);
    }
  }
}

TEST(OggVorbisWriter, TheSameSamplesGiveTheSameBytes) {
  const std::vector<std::int16_t> samples = Chord(20000, 2);
  EXPECT_EQ(ogg::EncodeOggVorbis(samples, {}), ogg::EncodeOggVorbis(samples, {}));
}

TEST(OggVorbisWriter, RefusesWhatItCannotWrite) {
  const std::vector<std::int16_t> three(3, 0);
  const std::vector<std::int16_t> six(6, 0);
  EXPECT_THROW(ogg::EncodeOggVorbis(three, {.channels = 2}), std::runtime_error);
  EXPECT_THROW(ogg::EncodeOggVorbis(six, {.channels = 3}), std::runtime_error);
  EXPECT_THROW(ogg::EncodeOggVorbis(six, {.channels = 2, .sample_rate = 0}), std::runtime_error);
  EXPECT_THROW(ogg::EncodeOggVorbis({}, {.channels = 2}), std::runtime_error);
  EXPECT_THROW(ogg::WriteOggVorbisFile("/nonexistent/folder/piece.ogg", six, {}),
               std::runtime_error);
}

TEST(OggVorbisReader, RefusesWhatIsNotOggVorbis) {
  const std::vector<std::uint8_t> bytes = ogg::EncodeOggVorbis(Chord(10000, 2), {});
  const std::vector<std::uint8_t> riff = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  EXPECT_THROW(ogg_test::DecodeOggVorbis(riff), std::runtime_error);
  const std::vector<std::uint8_t> headers_cut(bytes.begin(), bytes.begin() + 40);
  EXPECT_THROW(ogg_test::DecodeOggVorbis(headers_cut), std::runtime_error);
}

}  // namespace
}  // namespace pikarin
