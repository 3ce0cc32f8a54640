#include "platform/links.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/assets.h"

namespace pikarin::platform {
namespace {

// Hands `url` to OpenLink and reports whether the desktop would have received exactly it.
bool Opens(const QUrl& url) {
  std::vector<QUrl> requests;
  ScopedLinkOpener opener([&](const QUrl& request) { requests.push_back(request); });
  const bool handed_on = OpenLink(url);
  EXPECT_EQ(handed_on, requests.size() == 1u) << url.toString().toStdString();
  if (handed_on && !requests.empty()) {
    EXPECT_EQ(requests.front(), url);
  }
  return handed_on;
}

TEST(OpenLinkTest, HandsOnlyWebAndMailAddressesToTheDesktop) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/music/", true},
      {"http://example.com", true},
      {"mailto:someone@example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/", false},
      {"tou.wav", false},   // relative: not an address at all
      {"https://", false},  // no host
      {"mailto:", false},   // no recipient
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Opens(QUrl(QString::fromUtf8(c.url))), c.opened) << c.url;
  }
}

// An asset folder with a manual page, and a file beside the folder that is not the game's.
class GamePageTest : public ::testing::Test {
 protected:
  GamePageTest() {
    std::filesystem::create_directories(assets_ / "manual");
    std::ofstream(assets_ / "manual" / "index.html") << "<html></html>";
    std::ofstream(root_ / "private.txt") << "not the game's";
  }

  static QUrl FileUrl(const std::filesystem::path& path, const QString& fragment = {}) {
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(path.string()));
    if (!fragment.isEmpty()) url.setFragment(fragment);
    return url;
  }

  QTemporaryDir temp_;
  std::filesystem::path root_{temp_.path().toStdString()};
  std::filesystem::path assets_{root_ / "share" / "pikarin"};
  ScopedAssetDir asset_dir_{assets_};
};

TEST_F(GamePageTest, OpensExistingFilesOfTheAssetFolder) {
  EXPECT_TRUE(Opens(FileUrl(assets_ / "manual" / "index.html")));
  EXPECT_TRUE(Opens(FileUrl(assets_ / "manual" / "index.html", QStringLiteral("credits"))));
  // Spelt with a detour that stays inside.
  EXPECT_TRUE(Opens(FileUrl(assets_ / "manual" / ".." / "manual" / "index.html")));
}

TEST_F(GamePageTest, RefusesFilesThatAreMissingOrOutsideTheAssetFolder) {
  EXPECT_FALSE(Opens(FileUrl(assets_ / "manual" / "missing.html")));
  EXPECT_FALSE(Opens(FileUrl(assets_ / "manual")));  // a folder, not a page
  EXPECT_FALSE(Opens(FileUrl(root_ / "private.txt")));
  EXPECT_FALSE(Opens(FileUrl(assets_ / ".." / ".." / "private.txt")));
  // A link inside the folder that leads out of it.
  std::filesystem::create_symlink(root_ / "private.txt", assets_ / "manual" / "escape.html");
  EXPECT_FALSE(Opens(FileUrl(assets_ / "manual" / "escape.html")));
  // A file URL naming another machine.
  QUrl remote = FileUrl(assets_ / "manual" / "index.html");
  remote.setHost(QStringLiteral("example.com"));
  EXPECT_FALSE(Opens(remote));
}

TEST_F(GamePageTest, AFolderThatOnlyStartsLikeTheAssetFolderIsOutside) {
  const std::filesystem::path sibling = root_ / "share" / "pikarin-other";
  std::filesystem::create_directories(sibling);
  std::ofstream(sibling / "index.html") << "<html></html>";
  EXPECT_FALSE(Opens(FileUrl(sibling / "index.html")));
}

}  // namespace
}  // namespace pikarin::platform
