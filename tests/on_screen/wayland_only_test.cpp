// The game in a Wayland session without XWayland (no DISPLAY): it starts on Wayland itself,
// its windows are taken in by the compositor (mutter, headless), and nothing goes to standard
// error.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <string>

#include "compositor.h"
#include "platform/assets.h"
#include "screens/title_window.h"
#include "support/desktop_game.h"

namespace pikarin {
namespace {

// Whether the compositor has taken the window in and lets it draw.
bool Exposed(QWidget& window) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) return true;
    QTest::qWait(20);
  }
  return false;
}

TEST(WaylandAlone, TheGameStartsOnWaylandAndSaysNothing) {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  EXPECT_EQ(std::getenv("DISPLAY"), nullptr);
  EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
  EXPECT_EQ(StartUpErrors(), "");
  std::string said;
  {
    CapturedErrors errors;
    {
      DesktopGame desktop;
      TitleWindow title([] {}, desktop.desktop());
      title.show();
      EXPECT_TRUE(Exposed(title));
      EXPECT_TRUE(Exposed(desktop.window));
    }
    said = errors.Text();
  }
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace pikarin
