// The build's wave writer and the tests' wave reader: the exact bytes of a small file, round
// trips of the formats the game ships, and every kind of broken file the reader must refuse.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "wave_reader.h"
#include "wave_writer.h"

namespace pikarin {
namespace {

namespace fs = std::filesystem;
using wave::EncodeWave;
using wave::Format;
using wave_test::ParseWave;
using wave_test::WaveFile;

// Owns a uniquely named temporary folder for the life of a test and deletes it with everything in
// it afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "wave_tests_XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the string in place and creates the folder, which is
    // why the pattern is a writable std::string.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    // Removing through an error_code keeps the destructor from throwing if the folder is already
    // gone.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // Copying is deleted so that two objects never remove the same folder.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// Every field of the header spelt out, so that a fault shared by the writer and the reader
// still shows.
TEST(WaveWriter, WritesTheHeaderAndSamplesLittleEndian) {
  // These values cover a positive, a negative, a two-byte value and the minimum. They encode as 01
  // 00, FE FF, 34 12 and 00 80.
  const std::vector<std::int16_t> samples = {1, -2, 0x1234, -32768};
  const std::vector<std::uint8_t> expected = {
      'R',  'I',  'F',  'F',  44,   0,    0,    0,    // 36 + 8 data bytes follow
      'W',  'A',  'V',  'E',  'f',  'm',  't',  ' ',  //
      16,   0,    0,    0,                            // format block size
      1,    0,                                        // integer PCM
      2,    0,                                        // stereo
      0x44, 0xAC, 0,    0,                            // 44100 frames a second
      0x10, 0xB1, 2,    0,                            // 176400 bytes a second
      4,    0,                                        // 4 bytes a frame
      16,   0,                                        // 16 bits a sample
      'd',  'a',  't',  'a',  8,    0,    0,    0,    //
      1,    0,    0xFE, 0xFF, 0x34, 0x12, 0x00, 0x80};
  EXPECT_EQ(EncodeWave(samples, {.channels = 2, .sample_rate = 44100}), expected);
}

TEST(WaveWriter, RoundTripsMonoAndStereoThroughAFile) {
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1000, -1000, 12345};
  // A new ScratchFolder each iteration means each format writes into an empty folder.
  for (const Format format :
       {Format{.channels = 1, .sample_rate = 44100}, Format{.channels = 2, .sample_rate = 44100},
        Format{.channels = 1, .sample_rate = 22050}}) {
    SCOPED_TRACE(std::to_string(format.channels) + " channels at " +
                 std::to_string(format.sample_rate));
    ScratchFolder folder;
    wave::WriteWaveFile(folder / "round trip.wav", samples, format);
    const WaveFile read = wave_test::ReadWaveFile(folder / "round trip.wav");
    EXPECT_EQ(read.format_tag, 1);
    EXPECT_EQ(read.channels, format.channels);
    EXPECT_EQ(read.sample_rate, format.sample_rate);
    EXPECT_EQ(read.bits_per_sample, 16);
    EXPECT_EQ(read.samples, samples);
    // Eight samples make 8 mono frames or 4 stereo frames.
    EXPECT_EQ(read.Frames(), samples.size() / static_cast<std::size_t>(format.channels));
  }
}

TEST(WaveWriter, RoundsFloatSamplesToSixteenBitsAndHoldsThemWithinFullScale) {
  struct Case {
    float sample;
    std::int16_t expected;
  };
  // The expected values match scaling by 32767 and rounding to nearest. For example, 0.25 gives
  // 8191.75, so 8192; 3e-5 gives about 0.98, so 1; 1e-5 gives about 0.33, so 0. -1.0 gives -32767,
  // while anything beyond full scale is held at 32767 or -32768.
  const Case cases[] = {
      {0.0f, 0},     {1e-5f, 0},      {3e-5f, 1},      {-3e-5f, -1},
      {0.25f, 8192}, {-0.25f, -8192}, {1.0f, 32767},   {-1.0f, -32767},
      {1.5f, 32767}, {-1.5f, -32768}, {100.0f, 32767}, {-100.0f, -32768},
  };
  std::vector<float> samples;
  std::vector<std::int16_t> expected;
  for (const Case& c : cases) {
    samples.push_back(c.sample);
    expected.push_back(c.expected);
  }
  ScratchFolder folder;
  // Twelve samples are six whole stereo frames, so the writer accepts them.
  wave::WriteWaveFile(folder / "rounded.wav", wave::ToSixteenBits(samples),
                      {.channels = 2, .sample_rate = 44100});
  EXPECT_EQ(wave_test::ReadWaveFile(folder / "rounded.wav").samples, expected);
}

// Zero or three channels, a zero sample rate, and samples that do not fill whole frames are each
// expected to throw. So is a path inside a folder that does not exist.
TEST(WaveWriter, RefusesWhatItCannotWrite) {
  const std::vector<std::int16_t> three = {1, 2, 3};
  EXPECT_THROW(EncodeWave(three, {.channels = 0, .sample_rate = 44100}), std::runtime_error);
  EXPECT_THROW(EncodeWave(three, {.channels = 3, .sample_rate = 44100}), std::runtime_error);
  EXPECT_THROW(EncodeWave(three, {.channels = 1, .sample_rate = 0}), std::runtime_error);
  EXPECT_THROW(EncodeWave(three, {.channels = 2, .sample_rate = 44100}), std::runtime_error)
      << "three samples are not whole stereo frames";
  ScratchFolder folder;
  EXPECT_THROW(wave::WriteWaveFile(folder / "no such folder/tone.wav", three,
                                   {.channels = 1, .sample_rate = 44100}),
               std::runtime_error);
}

// A stereo file of four frames, with the given change made to its bytes.
std::vector<std::uint8_t> Stereo(const std::function<void(std::vector<std::uint8_t>&)>& change) {
  // Eight samples in two channels give 16 data bytes. The fields sit at the offsets shown in the
  // header test: channels at 22, byte rate at 28, block align at 32, data tag at 36, data size at
  // 40.
  std::vector<std::uint8_t> bytes =
      EncodeWave(std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7, 8}, {.channels = 2});
  change(bytes);
  return bytes;
}

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  // Writes little-endian, lowest byte first.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The RIFF size follows whatever was done to the file's length, so only the named fault is left.
void FixRiffSize(std::vector<std::uint8_t>& bytes) {
  // The RIFF size is the length minus the 8 bytes of the RIFF tag and size field.
  Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
}

TEST(WaveReader, ReadsPastChunksItDoesNotKnowWithTheirPadding) {
  std::vector<std::uint8_t> bytes = Stereo([](std::vector<std::uint8_t>& b) {
    // An odd-sized "LIST" chunk, padded to even length, between the format and the data.
    const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is the end of the fmt chunk. The three-byte body plus one pad byte makes the
    // inserted chunk 12 bytes.
    b.insert(b.begin() + 36, list.begin(), list.end());
    FixRiffSize(b);
  });
  const WaveFile read = ParseWave(bytes);
  EXPECT_EQ(read.channels, 2);
  EXPECT_EQ(read.samples, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(WaveReader, RefusesEveryStructuralFault) {
  using Bytes = std::vector<std::uint8_t>;
  struct Case {
    const char* fault;
    std::function<void(Bytes&)> change;
  };
  // Most cases leave the RIFF size alone, so it matches only when the length is unchanged. Two
  // zero bytes after the data are too few for a chunk header. Data size 14 with two bytes removed
  // ends mid-frame. A fmt size of 14 is under 16. Moving the 24-byte fmt chunk to the end keeps
  // the length but puts data first.
  const Case cases[] = {
      {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
      {"not WAVE", [](Bytes& b) { b[8] = 'X'; }},
      {"RIFF size one short",
       [](Bytes& b) { Put32(b, 4, static_cast<std::uint32_t>(b.size() - 9)); }},
      {"file one byte short", [](Bytes& b) { b.pop_back(); }},
      {"stray bytes after the data",
       [](Bytes& b) {
         b.insert(b.end(), {0, 0});
         FixRiffSize(b);
       }},
      {"data size past the end", [](Bytes& b) { Put32(b, 40, 20); }},
      {"data ends within a frame",
       [](Bytes& b) {
         Put32(b, 40, 14);
         b.resize(b.size() - 2);
         FixRiffSize(b);
       }},
      {"fmt block too small", [](Bytes& b) { Put32(b, 16, 14); }},
      {"block size disagrees", [](Bytes& b) { b[32] = 2; }},
      {"byte rate disagrees", [](Bytes& b) { Put32(b, 28, 88200); }},
      {"no channels", [](Bytes& b) { b[22] = 0; }},
      {"no data chunk",
       [](Bytes& b) {
         b.resize(36);
         FixRiffSize(b);
       }},
      {"data before fmt",
       [](Bytes& b) {
         const Bytes format(b.begin() + 12, b.begin() + 36);
         b.erase(b.begin() + 12, b.begin() + 36);
         b.insert(b.end(), format.begin(), format.end());
       }},
      {"empty", [](Bytes& b) { b.clear(); }},
  };
  // Checks the unchanged file first, so each throw below comes from its change alone.
  ASSERT_NO_THROW(ParseWave(Stereo([](Bytes&) {}))) << "the unchanged file must be read";
  for (const Case& c : cases) {
    EXPECT_THROW(ParseWave(Stereo(c.change)), std::runtime_error) << c.fault;
  }
}

TEST(WaveReader, NamesTheFileItCannotReadOrParse) {
  ScratchFolder folder;
  const fs::path missing = folder / "missing.wav";
  // A missing file fails in ReadBytes, before any parsing.
  EXPECT_THROW(wave_test::ReadWaveFile(missing), std::runtime_error);
  const fs::path text = folder / "text.wav";
  // The temporary stream closes the file at the end of the statement.
  std::ofstream(text) << "not a wave file at all";
  try {
    wave_test::ReadWaveFile(text);
    ADD_FAILURE() << "a text file was read as a wave file";
  } catch (const std::runtime_error& error) {
    // The parse error must carry the file name that ReadWaveFile adds.
    EXPECT_NE(std::string(error.what()).find("text.wav"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace pikarin
