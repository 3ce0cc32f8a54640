// Every file of the game's asset folder in turn is missing, empty, truncated, garbage, or the
// bytes of another kind of asset under its name. Each time the game is played from its title
// into a match by clicks, and must go on quietly: no crash, no message box, no output, and a
// broken picture shows as an empty area.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "fault_game.h"
#include "platform/assets.h"
#include "platform/audio_device.h"
#include "screens/controls.h"
#include "screens/picture.h"

namespace pikarin::faults {
namespace {
namespace fs = std::filesystem;

const fs::path kAssets{PIKARIN_ASSET_DIR};

struct Breakage {
  const char* name;
  // The broken file's new bytes from its own and the asset folder; nothing: the file is gone.
  std::function<std::optional<std::string>(const std::string& own, const fs::path& file)> bytes;
};

std::string Garbage(const fs::path& file) {
  std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(file.string())));
  std::string bytes(4096, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// Another kind of asset under this file's name: a picture gets a wave file's bytes, a sound
// gets a picture's text, anything else a wave file's bytes.
std::string Impostor(const fs::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".wav" || extension == ".dat") return ReadBytes(kAssets / "pictures/board.svg");
  return ReadBytes(kAssets / "tou.wav");
}

const std::vector<Breakage> kBreakages = {
    {"missing", [](const std::string&, const fs::path&) { return std::optional<std::string>(); }},
    {"empty", [](const std::string&, const fs::path&) { return std::optional<std::string>(""); }},
    {"truncated",
     [](const std::string& own, const fs::path&) {
       return std::optional<std::string>(own.substr(0, own.size() / 2));
     }},
    {"garbage",
     [](const std::string&, const fs::path& file) { return std::optional(Garbage(file)); }},
    {"another kind",
     [](const std::string&, const fs::path& file) { return std::optional(Impostor(file)); }},
};

// The asset folder again under `to`: its folders made anew, every file a link to the real one
// (a copy of the recorded music for every case would take most of the test's time).
void LinkEveryFile(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      fs::create_symlink(fs::absolute(entry.path()), target);
    }
  }
}

// The image controls of `window` that show `file` and are on screen.
std::vector<ImageControl*> Showing(QWidget* window, const std::string& file) {
  std::vector<ImageControl*> controls;
  if (window == nullptr) return controls;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    auto* image = dynamic_cast<ImageControl*>(child);
    if (image != nullptr && image->picture().file() == file && image->isVisible()) {
      controls.push_back(image);
    }
  }
  return controls;
}

// The pixels the image controls of `window` that show `file` draw themselves, with nothing
// behind them; and how many such controls there are.
struct Drawn {
  int controls = 0;
  long pixels = 0;
};

Drawn DrawnBy(QWidget* window, const std::string& file) {
  Drawn drawn;
  for (ImageControl* control : Showing(window, file)) {
    ++drawn.controls;
    QImage pixels(control->size() * control->devicePixelRatioF(),
                  QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(control->devicePixelRatioF());
    pixels.fill(Qt::transparent);
    control->render(&pixels, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) drawn.pixels += qAlpha(pixels.pixel(x, y)) != 0;
    }
  }
  return drawn;
}

// Where the picture shows on the title and in the match.
struct Shown {
  Drawn title;
  Drawn match;
};

Shown PlayAndLook(const std::string& picture, GameRun& run) {
  Shown shown;
  run.OpenCurtains();
  if (!picture.empty()) shown.title = DrawnBy(run.title(), picture);
  run.PlayIntoMatch(3);
  if (!picture.empty()) shown.match = DrawnBy(run.main_window(), picture);
  return shown;
}

class BrokenAsset : public ::testing::TestWithParam<std::string> {};

TEST_P(BrokenAsset, GameOpensAndPlaysQuietly) {
  const fs::path name = GetParam();
  const bool picture = name.extension() == ".svg";
  const std::string own = ReadBytes(kAssets / name);
  ASSERT_FALSE(own.empty());
  const std::string picture_name = picture ? name.filename().string() : std::string();
  if (picture) {
    // The game with the real picture first: it draws wherever it is shown (so the check
    // below can see a difference), and a stale copy would show if the broken file were not
    // read afresh.
    platform::ScopedAssetDir assets(kAssets);
    ASSERT_FALSE(Picture(picture_name).NaturalSize().isEmpty());
    GameRun run;
    const Shown real = PlayAndLook(picture_name, run);
    EXPECT_EQ(real.title.pixels > 0, real.title.controls > 0);
    EXPECT_EQ(real.match.pixels > 0, real.match.controls > 0);
  }

  for (const Breakage& breakage : kBreakages) {
    SCOPED_TRACE(name.string() + " " + breakage.name);
    TempDir dir("pikarin-broken-");
    LinkEveryFile(kAssets, dir.path());
    const fs::path broken = dir.path() / name;
    fs::remove(broken);  // the link, never the real asset
    if (const auto bytes = breakage.bytes(own, name)) WriteBytes(broken, *bytes);
    platform::ScopedAssetDir assets(dir.path());

    CapturedOutput output;
    {
      GameRun run;
      const Shown shown = PlayAndLook(picture_name, run);
      ASSERT_NE(run.main_window(), nullptr);
      EXPECT_TRUE(run.main_window()->isVisible());
      if (picture) {
        // An empty area: nothing drawn, neither garbage nor a stale copy.
        EXPECT_EQ(shown.title.pixels, 0);
        EXPECT_EQ(shown.match.pixels, 0);
        const Picture broken_picture(picture_name);
        EXPECT_TRUE(broken_picture.NaturalSize().isEmpty());
        EXPECT_TRUE(broken_picture.Render(QSize(40, 40), 1.0).isNull());
      }
      EXPECT_TRUE(run.boxes().Requests().empty()) << "a message box was shown";
      EXPECT_EQ(run.program_ends(), 0);
    }
    // Closing the device frees what the sound layer read from the broken folder.
    platform::ResetAudioDeviceForTests();
    const auto lines = output.Finish();
    EXPECT_TRUE(lines.empty()) << "printed:\n" << Joined(lines);
  }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryAsset, BrokenAsset,
                         ::testing::ValuesIn(FilesUnder(fs::path(PIKARIN_ASSET_DIR))), TestName);

}  // namespace
}  // namespace pikarin::faults
