// The game in an unfriendly process environment, played from its title into a match by clicks:
// no audio device, no sound server, no soundfont, and a current folder full of decoys with the
// game's asset names. It must go on quietly and use only its own assets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "audio_fixtures.h"
#include "fault_game.h"
#include "platform/assets.h"
#include "platform/audio_device.h"

namespace pikarin::faults {
namespace {
namespace fs = std::filesystem;

const fs::path kAssets{PIKARIN_ASSET_DIR};

// Sets (or, with no value, removes) environment variables and puts the old values back.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(
      const std::vector<std::pair<std::string, std::optional<std::string>>>& vars) {
    for (const auto& [name, value] : vars) {
      const char* old = std::getenv(name.c_str());
      saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
      Set(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Set(it->first, it->second);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct AudioCase {
  const char* name;
  // The variables relative to a fresh temporary folder `t` ("<t>" is replaced).
  std::vector<std::pair<std::string, std::optional<std::string>>> vars;
  bool device_must_fail;
};

// Failure messages name the case.
void PrintTo(const AudioCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<AudioCase> kAudioCases = {
    {"no audio device", {{"SDL_AUDIODRIVER", "nonexistent"}}, true},
    // SDL picks a driver itself and finds neither PulseAudio, PipeWire, JACK nor an ALSA
    // device (ALSA is given an empty configuration, so not even a real card answers).
    {"no sound server",
     {{"SDL_AUDIODRIVER", std::nullopt},
      {"PULSE_SERVER", "unix:<t>/no-pulse"},
      {"PIPEWIRE_REMOTE", "<t>/no-pipewire"},
      {"JACK_NO_START_SERVER", "1"},
      {"XDG_RUNTIME_DIR", "<t>"},
      {"ALSA_CONFIG_PATH", "<t>/empty.conf"}},
     false},
    {"soundfont missing",
     {{"SDL_AUDIODRIVER", "dummy"}, {"SDL_SOUNDFONTS", "<t>/no-such-soundfont.sf2"}},
     false},
};

class AudioEnvironment : public ::testing::TestWithParam<AudioCase> {};

TEST_P(AudioEnvironment, GamePlaysSilentlyAndQuietly) {
  TempDir temp("pikarin-audio-env-");
  WriteBytes(temp.path() / "empty.conf", "");
  auto vars = GetParam().vars;
  for (auto& [name, value] : vars) {
    if (!value) continue;
    for (std::size_t at; (at = value->find("<t>")) != std::string::npos;) {
      value->replace(at, 3, temp.path().string());
    }
  }

  platform::ResetAudioDeviceForTests();
  {
    ScopedEnvironment environment(vars);
    platform::ScopedAssetDir assets(kAssets);
    CapturedOutput output;
    {
      GameRun run;
      run.PlayIntoMatch(4);
      ASSERT_NE(run.main_window(), nullptr);
      EXPECT_TRUE(run.main_window()->isVisible());
      EXPECT_TRUE(run.boxes().Requests().empty()) << "a message box was shown";
      EXPECT_EQ(run.program_ends(), 0);
      // The failing paths were really taken: effects and music were asked for.
      EXPECT_FALSE(run.sounds().With("wave:").empty());
      EXPECT_FALSE(run.sounds().With("music:load:").empty());
    }
    if (GetParam().device_must_fail) {
      EXPECT_FALSE(platform::EnsureAudioDevice());
    }
    // One try for the whole run, not one for every sound.
    EXPECT_EQ(platform::AudioOpenAttempts(), 1);
    platform::ResetAudioDeviceForTests();
    const auto lines = output.Finish();
    EXPECT_TRUE(lines.empty()) << "printed:\n" << Joined(lines);
  }
  platform::ResetAudioDeviceForTests();
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioEnvironment, ::testing::ValuesIn(kAudioCases),
                         [](const ::testing::TestParamInfo<AudioCase>& param) {
                           std::string name = param.param.name;
                           for (char& c : name) c = c == ' ' ? '_' : c;
                           return name;
                         });

// --- the current folder ---

constexpr QRgb kDecoyColour = qRgb(255, 0, 255);
constexpr std::int16_t kDecoyLevel = 32000;  // the game's own effects stay below 24 000

// A wave file of `seconds` of a square wave at kDecoyLevel: loud, and unlike any effect.
std::string LoudWave(double seconds) {
  const auto put = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  constexpr std::uint32_t kRate = 44100;
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::string data;
  for (std::uint32_t i = 0; i < frames; ++i) {
    const std::int16_t sample =
        (i / 50) % 2 == 0 ? kDecoyLevel : static_cast<std::int16_t>(-kDecoyLevel);
    put(data, static_cast<std::uint16_t>(sample), 2);
  }
  std::string wav = "RIFF";
  put(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
  wav += "WAVEfmt ";
  put(wav, 16, 4);
  put(wav, 1, 2);
  put(wav, 1, 2);
  put(wav, kRate, 4);
  put(wav, kRate * 2, 4);
  put(wav, 2, 2);
  put(wav, 16, 2);
  wav += "data";
  put(wav, static_cast<std::uint32_t>(data.size()), 4);
  return wav + data;
}

// A valid picture of the same name that fills everything with the decoy colour.
std::string DecoyPicture(const fs::path& real) {
  const std::string text = ReadBytes(real);
  std::string view_box = "0 0 1000 1000";
  if (const auto at = text.find("viewBox=\""); at != std::string::npos) {
    view_box = text.substr(at + 9, text.find('"', at + 9) - (at + 9));
  }
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" + view_box +
         R"("><rect x="-10000" y="-10000" width="30000" height="30000" fill="#ff00ff"/>)"
         "</svg>\n";
}

std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& name : FilesUnder(dir)) files[name] = ReadBytes(dir / name);
  return files;
}

int DecoyPixels(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) count += pixels.pixel(x, y) == kDecoyColour ? 1 : 0;
  }
  return count;
}

// Changes the current folder for its lifetime.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const fs::path& dir) : saved_(fs::current_path()) {
    fs::current_path(dir);
  }
  ~ScopedCurrentDir() { fs::current_path(saved_); }
  ScopedCurrentDir(const ScopedCurrentDir&) = delete;
  ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

 private:
  fs::path saved_;
};

TEST(CurrentFolder, DecoysWithTheGameNamesAreNeverUsedNorIsAnythingWritten) {
  TempDir decoys("pikarin-decoys-");
  fs::create_directory(decoys.path() / "pictures");
  for (const std::string& name : FilesUnder(kAssets)) {
    const fs::path real = kAssets / name;
    const std::string extension = real.extension().string();
    std::string bytes;
    if (extension == ".wav" || extension == ".dat") {
      bytes = LoudWave(3.0);
    } else if (extension == ".svg") {
      bytes = DecoyPicture(real);
    } else if (extension == ".mid") {
      bytes = ReadBytes(kAssets / "tou.wav");
    } else {
      continue;
    }
    // Both where a plain name and where the asset folder's layout would lead.
    WriteBytes(decoys.path() / real.filename(), bytes);
    if (name.find('/') != std::string::npos) WriteBytes(decoys.path() / name, bytes);
  }
  fs::permissions(decoys.path() / "pictures", fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(decoys.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto before = Snapshot(decoys.path());

  platform::ResetAudioDeviceForTests();
  {
    ScopedCurrentDir here(decoys.path());
    platform::ScopedAssetDir assets(kAssets);
    CapturedOutput output;
    GameRun run;
    run.OpenCurtains();
    EXPECT_EQ(DecoyPixels(run.title()->grab().toImage()), 0) << "a decoy picture on the title";
    run.PlayIntoMatch(2);
    ASSERT_NE(run.main_window(), nullptr);
    const QImage window = run.main_window()->grab().toImage();
    EXPECT_EQ(DecoyPixels(window), 0) << "a decoy picture on the main window";

    // What the next move sounds like, on the disk driver: the game's own effect, never the
    // decoy's three seconds at full level.
    testing_audio::DiskAudio disk;
    ASSERT_TRUE(disk.Open());
    EXPECT_EQ(run.PlayMoves(1), 1);
    ASSERT_TRUE(
        disk.WaitForFrames(disk.Frames(std::chrono::milliseconds(1500)), std::chrono::seconds(30)));
    const std::vector<int> frames = disk.Finish();
    EXPECT_GT(testing_audio::Peak(frames, 0, frames.size()), 1000) << "the move made no sound";
    EXPECT_EQ(testing_audio::LoudFrames(frames, 0, frames.size(), 25000), 0u)
        << "the decoy effect was played";
    EXPECT_TRUE(run.boxes().Requests().empty());
    // SDL's disk driver announces itself; it is the test's choice, not the game's.
    std::vector<std::string> lines;
    for (const std::string& line : output.Finish()) {
      if (line.find("SDL disk i/o audio driver") == std::string::npos &&
          line.find("Writing to file [") == std::string::npos) {
        lines.push_back(line);
      }
    }
    EXPECT_TRUE(lines.empty()) << "printed:\n" << Joined(lines);
  }
  platform::ResetAudioDeviceForTests();
  EXPECT_EQ(Snapshot(decoys.path()), before) << "the current folder was changed";
}

}  // namespace
}  // namespace pikarin::faults
