// The shipped effects as files: format, length, level, clean edges, and that the generator
// reproduces them exactly.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "sound_analysis.h"
#include "wave_reader.h"

namespace pikarin::sfx_test {
namespace {

using wave_test::ReadBytes;
using wave_test::WaveFile;

namespace fs = std::filesystem;

struct Expected {
  const char* file_name;
  double min_seconds;
  double max_seconds;
};

// Lengths fit each moment; the placing sounds must be over before the opponent's reply,
// which is dropped while another effect still plays.
constexpr Expected kEffects[] = {
    {"tou.wav", 0.12, 0.2},  {"sd(1).dat", 0.12, 0.2},   {"sd(2).dat", 0.12, 0.2},
    {"pass1.wav", 0.7, 0.9}, {"fight.wav", 0.7, 0.9},    {"kaminari.wav", 1.5, 2.5},
    {"pi.wav", 0.08, 0.12},  {"sentaku.wav", 0.06, 0.1},
};

void PrintTo(const Expected& effect, std::ostream* out) {
  *out << effect.file_name;
}

fs::path AssetDir() {
  return PIKARIN_ASSET_DIR;
}

class SoundEffectFile : public testing::TestWithParam<Expected> {
 protected:
  void SetUp() override {
    bytes_ = ReadBytes(AssetDir() / GetParam().file_name);
    wave_ = wave_test::ParseWave(bytes_);
  }

  double Seconds() const { return static_cast<double>(wave_.samples.size()) / wave_.sample_rate; }

  std::vector<std::uint8_t> bytes_;
  WaveFile wave_;
};

TEST_P(SoundEffectFile, IsMono16BitPcmAt44100Hz) {
  EXPECT_EQ(wave_.format_tag, 1);
  EXPECT_EQ(wave_.channels, 1);
  EXPECT_EQ(wave_.sample_rate, 44100);
  EXPECT_EQ(wave_.bits_per_sample, 16);
}

TEST_P(SoundEffectFile, LastsAsLongAsItsMoment) {
  EXPECT_GE(Seconds(), GetParam().min_seconds);
  EXPECT_LE(Seconds(), GetParam().max_seconds);
}

TEST_P(SoundEffectFile, PeaksNearMinus3DbfsWithoutClipping) {
  const double peak = PeakDbfs(wave_.samples);
  EXPECT_GE(peak, -6.0);
  EXPECT_LE(peak, -1.0);
  for (const std::int16_t s : wave_.samples) {
    ASSERT_GT(s, -32768);
    ASSERT_LT(s, 32767);
  }
}

TEST_P(SoundEffectFile, StartsAndEndsInSilenceWithoutDcOffset) {
  const std::span<const std::int16_t> all(wave_.samples);
  // A first or last sample far from zero is heard as a click when playback starts or stops.
  EXPECT_LE(std::abs(all.front()), 33) << "first sample";
  EXPECT_LE(std::abs(all.back()), 33) << "last sample";
  // The sound itself has died away before the final fade: its last 10 ms are near silence.
  EXPECT_LT(RmsDbfs(all.last(441)), -45.0);

  double sum = 0.0;
  for (const std::int16_t s : all) sum += s;
  EXPECT_LT(std::abs(sum / static_cast<double>(all.size()) / 32768.0), 0.002);
}

// Test names from file names: "sd(1).dat" becomes "sd1dat".
std::string EffectName(const testing::TestParamInfo<Expected>& param) {
  std::string name;
  for (const char c : std::string(param.param.file_name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllEffects, SoundEffectFile, testing::ValuesIn(kEffects), EffectName);

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int RunGenerator(const fs::path& output) {
  const std::string command =
      ShellQuoted(PIKARIN_MAKE_SOUND_EFFECTS) + " " + ShellQuoted(output.string()) + " 2>/dev/null";
  return std::system(command.c_str());
}

// Empty when `a` and `b` are equal; otherwise where they first differ, short enough to read.
std::string FirstDifference(const std::vector<std::uint8_t>& a,
                            const std::vector<std::uint8_t>& b) {
  const auto [in_a, in_b] = std::ranges::mismatch(a, b);
  if (in_a == a.end() && in_b == b.end()) return {};
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
         ", first difference at byte " + std::to_string(in_a - a.begin());
}

class SoundEffectGenerator : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sound_effect_tests_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
  }
  void TearDown() override { fs::remove_all(scratch_); }

  fs::path scratch_;
};

TEST_F(SoundEffectGenerator, WritesExactlyTheEightEffectsSameBytesAsTheBuild) {
  // A folder that does not exist yet is created.
  const fs::path output = scratch_ / "new folder";
  ASSERT_EQ(RunGenerator(output), 0);

  std::set<std::string> written;
  for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
    written.insert(entry.path().filename().string());
  }
  std::set<std::string> expected;
  for (const Expected& effect : kEffects) expected.insert(effect.file_name);
  EXPECT_EQ(written, expected);

  // Nothing depends on time, randomness or the machine: a second run reproduces the build's
  // files byte for byte.
  for (const Expected& effect : kEffects) {
    EXPECT_EQ(FirstDifference(ReadBytes(output / effect.file_name),
                              ReadBytes(AssetDir() / effect.file_name)),
              std::string())
        << effect.file_name;
  }
}

TEST_F(SoundEffectGenerator, FailsWhenTheOutputCannotBeWritten) {
  const fs::path blocker = scratch_ / "not a folder";
  std::ofstream(blocker) << "x";
  EXPECT_NE(RunGenerator(blocker), 0);
  EXPECT_NE(RunGenerator(blocker / "below a file"), 0);
}

}  // namespace
}  // namespace pikarin::sfx_test
