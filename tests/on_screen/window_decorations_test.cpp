// What a window manager makes of the game's windows: titles, title bars, the buttons it offers
// and the taskbar, read from the X server as the desktop reads them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "on_screen.h"
#include "platform/assets.h"
#include "platform/message_box.h"
#include "screens/about_window.h"
#include "screens/evaluation_window.h"
#include "screens/game_over_window.h"
#include "screens/stage_select_window.h"
#include "screens/title_window.h"
#include "screens/wait_window.h"
#include "support/desktop_game.h"
#include "x_properties.h"

namespace pikarin {
namespace {

const std::string kGameTitle = "ぴかりん大冒険";

// A window as the window manager keeps it.
struct Dressing {
  bool managed = false;
  std::optional<std::string> title;  // _NET_WM_NAME
  std::vector<std::string> actions;  // _NET_WM_ALLOWED_ACTIONS
  std::vector<std::string> states;   // _NET_WM_STATE
  std::vector<std::uint32_t> frame;  // _NET_FRAME_EXTENTS: left, right, top, bottom

  bool Allows(const std::string& action) const {
    return std::ranges::find(actions, "_NET_WM_ACTION_" + action) != actions.end();
  }
  bool InTaskbar() const {
    return std::ranges::find(states, "_NET_WM_STATE_SKIP_TASKBAR") == states.end();
  }
  // A title bar makes the frame's top deeper than its bottom; a frameless window has neither.
  bool HasTitleBar() const { return frame.size() == 4 && frame[2] > frame[3]; }
};

std::string Describe(const Dressing& d) {
  std::string text = "title \"" + d.title.value_or("(none)") + "\", frame";
  for (const std::uint32_t side : d.frame) text += " " + std::to_string(side);
  text += ", actions";
  for (const std::string& action : d.actions) text += " " + action;
  text += ", states";
  for (const std::string& state : d.states) text += " " + state;
  return text;
}

// Waits until the window manager has taken `window` in (it gives every window it manages its
// frame and its allowed actions), then reads what it and the taskbar see.
Dressing DressingOf(const QWidget* window) {
  const XProperties x(TestDisplay());
  const auto id = static_cast<std::uint32_t>(window->winId());
  Dressing dressing;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (x.Values(id, "_NET_FRAME_EXTENTS") && x.Values(id, "_NET_WM_ALLOWED_ACTIONS")) {
      dressing.managed = true;
      break;
    }
    QTest::qWait(20);
  }
  // Let the states the window asked for settle.
  QTest::qWait(100);
  dressing.title = x.Text(id, "_NET_WM_NAME");
  dressing.actions = x.AtomNames(id, "_NET_WM_ALLOWED_ACTIONS");
  dressing.states = x.AtomNames(id, "_NET_WM_STATE");
  dressing.frame = x.Values(id, "_NET_FRAME_EXTENTS").value_or(std::vector<std::uint32_t>{});
  return dressing;
}

class WindowDecorations : public ::testing::Test {
 protected:
  platform::ScopedAssetDir assets_{PIKARIN_ASSET_DIR};
};

// Waits until the window manager has let `window` go after it was hidden: it takes its own
// properties off the window then, and forgets the window's states.
void WaitUntilLetGo(const QWidget* window) {
  const XProperties x(TestDisplay());
  const auto id = static_cast<std::uint32_t>(window->winId());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (x.Text(id, "_NET_WM_VISIBLE_NAME") && std::chrono::steady_clock::now() < deadline) {
    QTest::qWait(20);
  }
}

// Opened as the rights notice opens it, and again after it was switched off: a window manager
// forgets a window's states when it is closed.
TEST_F(WindowDecorations, TheEvaluationWindowIsAToolWindowWithACloseBoxOnly) {
  DesktopGame desktop;
  for (const char* opening : {"first", "second"}) {
    SCOPED_TRACE(std::string(opening) + " opening");
    desktop.window.ToggleAnalysis();
    ASSERT_TRUE(desktop.window.analysis_shown());
    const EvaluationWindow* evaluation = desktop.window.evaluation_window();
    ASSERT_NE(evaluation, nullptr);
    const Dressing dressing = DressingOf(evaluation);
    SCOPED_TRACE(Describe(dressing));
    ASSERT_TRUE(dressing.managed);
    EXPECT_EQ(dressing.title, "評価");
    EXPECT_TRUE(dressing.HasTitleBar());
    EXPECT_TRUE(dressing.Allows("CLOSE"));
    EXPECT_TRUE(dressing.Allows("RESIZE"));
    EXPECT_FALSE(dressing.Allows("MINIMIZE"));
    EXPECT_FALSE(dressing.Allows("MAXIMIZE_HORZ"));
    EXPECT_FALSE(dressing.Allows("MAXIMIZE_VERT"));
    EXPECT_FALSE(dressing.InTaskbar());
    desktop.window.ToggleAnalysis();
    WaitUntilLetGo(evaluation);
  }
}

// The title and main windows and the game's dialogs, each as the game opens it.
TEST_F(WindowDecorations, TheGamesOwnWindowsHaveNoTitleBar) {
  DesktopGame desktop;
  struct Case {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> open;
    // The game's two top-level windows are what the taskbar lists; the dialogs are the window
    // manager's to list or not.
    std::optional<bool> in_taskbar;
  };
  const Case cases[] = {
      {"title", [&] { return std::make_unique<TitleWindow>([] {}, desktop.desktop()); }, true},
      {"main", nullptr, true},
      {"wait", [&] { return std::make_unique<WaitWindow>(desktop.game, &desktop.window); },
       std::nullopt},
      {"about", [&] { return std::make_unique<AboutWindow>(desktop.dialogs, &desktop.window); },
       std::nullopt},
      {"stage select",
       [&] {
         return std::make_unique<StageSelectWindow>(desktop.game, desktop.dialogs, &desktop.window);
       },
       std::nullopt},
      {"game over",
       [&] { return std::make_unique<GameOverWindow>(desktop.desktop(), &desktop.window); },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    std::unique_ptr<QWidget> opened = c.open ? c.open() : nullptr;
    QWidget* window = opened ? opened.get() : &desktop.window;
    window->show();
    const Dressing dressing = DressingOf(window);
    SCOPED_TRACE(Describe(dressing));
    ASSERT_TRUE(dressing.managed);
    EXPECT_EQ(dressing.title, kGameTitle);
    EXPECT_FALSE(dressing.HasTitleBar());
    EXPECT_EQ(dressing.frame, (std::vector<std::uint32_t>{0, 0, 0, 0}));
    if (c.in_taskbar) {
      EXPECT_EQ(dressing.InTaskbar(), *c.in_taskbar);
    }
  }
}

TEST_F(WindowDecorations, MessageBoxesCarryTheGamesTitle) {
  DesktopGame desktop;
  std::optional<Dressing> dressing;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    for (int i = 0; box == nullptr && i < 100; ++i) {
      QTest::qWait(20);
      box = QApplication::activeModalWidget();
    }
    ASSERT_NE(box, nullptr);
    dressing = DressingOf(box);
    box->close();
  });
  platform::ShowMessageBox(QStringLiteral("終了しますか？"), platform::MessageButtons::YesNo, {},
                           &desktop.window);
  ASSERT_TRUE(dressing.has_value());
  SCOPED_TRACE(Describe(*dressing));
  EXPECT_TRUE(dressing->managed);
  EXPECT_EQ(dressing->title, kGameTitle);
  EXPECT_TRUE(dressing->HasTitleBar());
}

}  // namespace
}  // namespace pikarin
