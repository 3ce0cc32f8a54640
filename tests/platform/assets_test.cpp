/*
 * Tests how asset files are found: the search folders derived from an executable's path, lookup
 * across an ordered folder list, the ScopedAssetDir override, and IsAssetName's refusal of
 * anything but a bare file name. The fixture builds a fresh temporary tree and moves the current
 * directory into a folder of decoy assets, restoring it afterwards, so any lookup that fell back
 * to the working directory would show up as a wrong result.
 */
#include "platform/assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <utility>

namespace pikarin::platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder with two asset roots laid out like the game; removed afterwards. The tests
// run from a current directory that holds a decoy of every asset, which must never be found.
class AssetsTest : public testing::Test {
 protected:
  void SetUp() override {
    // A random number in the folder name keeps concurrent runs from sharing or deleting each
    // other's tree.
    root_ =
        fs::temp_directory_path() / ("pikarin-assets-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_ / "first" / "share" / "pikarin");
    fs::create_directories(root_ / "second");
    fs::create_directories(root_ / "elsewhere");
    // The old directory is saved here so that TearDown can return to it before removing root_,
    // which holds the current directory.
    previous_cwd_ = fs::current_path();
    fs::current_path(root_ / "elsewhere");
    for (const char* name : {"tou.wav", "sd(1).dat", "spain.mid"})
      Touch(root_ / "elsewhere" / name);
  }
  void TearDown() override {
    fs::current_path(previous_cwd_);
    fs::remove_all(root_);
  }
  static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

  fs::path root_;
  fs::path previous_cwd_;
};

TEST_F(AssetsTest, ShareFolderBesideTheExecutableComesFirst) {
  // The program in bin/, or in games/ as the Debian package has it.
  for (const auto& [program, share] :
       {std::pair{"/opt/game/bin/pikarin", "/opt/game/share/pikarin"},
        std::pair{"/usr/games/pikarin", "/usr/share/pikarin"}}) {
    // The first folder is share/pikarin beside the program's parent folder, lexically normalised;
    // the last is the install folder fixed at build time.
    const auto dirs = AssetSearchDirsFor(program);
    ASSERT_FALSE(dirs.empty()) << program;
    EXPECT_EQ(dirs[0], fs::path(share)) << program;
    EXPECT_EQ(dirs.back(), fs::path(PIKARIN_INSTALLED_ASSET_DIR).lexically_normal()) << program;
  }

  const auto own = AssetSearchDirs();
  ASSERT_FALSE(own.empty());
  // On Linux /proc/self/exe links to the running binary, so the no-argument list must start from
  // the test binary's own folder in the same way.
  EXPECT_EQ(own[0], (fs::read_symlink("/proc/self/exe").parent_path() / ".." / "share" / "pikarin")
                        .lexically_normal());
}

TEST_F(AssetsTest, FindsNamesExactlyAsSpeltInTheFirstFolderThatHasThem) {
  const fs::path first = root_ / "first" / "share" / "pikarin";
  const fs::path second = root_ / "second";
  Touch(first / "sd(1).dat");
  Touch(second / "sd(1).dat");
  Touch(second / "spain.mid");
  const std::vector<fs::path> dirs{first, second};

  // The first folder wins when both have the name; spain.mid is found only in the second; matching
  // is case-sensitive; and the decoy in the current directory is never found.
  EXPECT_EQ(FindAssetIn(dirs, "sd(1).dat"), first / "sd(1).dat");
  EXPECT_EQ(FindAssetIn(dirs, "spain.mid"), second / "spain.mid");
  EXPECT_EQ(FindAssetIn(dirs, "SPAIN.MID"), std::nullopt);
  EXPECT_EQ(FindAssetIn(dirs, "tou.wav"), std::nullopt) << "only in the current directory";
}

TEST_F(AssetsTest, OverrideFolderIsTheOnlyOneSearched) {
  const fs::path dir = root_ / "second";
  Touch(dir / "sd(1).dat");
  // While assets is alive only dir is searched; tou.wav exists only as a decoy in the current
  // directory.
  ScopedAssetDir assets(dir);
  EXPECT_EQ(FindAsset("sd(1).dat"), dir / "sd(1).dat");
  EXPECT_EQ(FindAsset("tou.wav"), std::nullopt);
}

TEST_F(AssetsTest, RefusesAnythingButAPlainFileName) {
  const fs::path dir = root_ / "first" / "share" / "pikarin";
  Touch(dir / "tou.wav");
  Touch(root_ / "first" / "share" / "outside.wav");
  ScopedAssetDir assets(dir);
  // Refused: empty and dot names, any slash or backslash, a trailing slash, and even a harmless
  // double dot inside a name.
  for (const char* name : {"", ".", "..", "../outside.wav", "sub/tou.wav", "./tou.wav",
                           "..\\outside.wav", "tou.wav/", "a..b.wav"}) {
    EXPECT_FALSE(IsAssetName(name)) << name;
    EXPECT_EQ(FindAsset(name), std::nullopt) << name;
  }
  // The explicit length of 9 keeps the embedded NUL, which a plain const char* would cut off.
  const std::string with_nul("tou.wav\0x", 9);
  EXPECT_FALSE(IsAssetName(with_nul));
  // Parentheses and non-ASCII letters are allowed in a name.
  EXPECT_TRUE(IsAssetName("sd(2).dat"));
  EXPECT_TRUE(IsAssetName("ぴかりん.wav"));
}

}  // namespace
}  // namespace pikarin::platform
