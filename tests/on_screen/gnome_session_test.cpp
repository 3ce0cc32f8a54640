// The game in a GNOME session on Wayland, as its compositor (mutter, headless) and XWayland
// show it: how the game's windows reach the desktop, where they open and how they are dressed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "compositor.h"
#include "platform/assets.h"
#include "platform/message_box.h"
#include "screens/about_window.h"
#include "screens/evaluation_window.h"
#include "screens/stage_select_window.h"
#include "screens/wait_window.h"
#include "support/desktop_game.h"
#include "x_properties.h"
#include "x_server.h"

namespace pikarin {
namespace {

const std::string kGameTitle = "ぴかりん大冒険";
// The compositor's virtual monitor; no panels take any of it.
const QRect kScreen(0, 0, 1280, 1024);

// A window as mutter keeps it on XWayland.
struct Placed {
  XProperties::Area inside;
  std::vector<std::uint32_t> frame;  // _NET_FRAME_EXTENTS: left, right, top, bottom
  std::optional<std::string> title;  // _NET_WM_NAME
  std::vector<std::string> actions;  // _NET_WM_ALLOWED_ACTIONS
  std::vector<std::string> states;   // _NET_WM_STATE

  // The window's inside, and the window with its frame (title bar included), in screen pixels.
  QRect Inside() const { return QRect(inside.x, inside.y, inside.width, inside.height); }
  QRect Outer() const {
    const auto side = [this](std::size_t i) { return frame.size() == 4 ? int(frame[i]) : 0; };
    return Inside().adjusted(-side(0), -side(2), side(1), side(3));
  }
  bool HasTitleBar() const { return frame.size() == 4 && frame[2] > frame[3]; }
  bool Frameless() const { return frame == std::vector<std::uint32_t>{0, 0, 0, 0}; }
  bool Allows(const std::string& action) const {
    return std::ranges::find(actions, "_NET_WM_ACTION_" + action) != actions.end();
  }
  bool InTaskbar() const {
    return std::ranges::find(states, "_NET_WM_STATE_SKIP_TASKBAR") == states.end();
  }
};

std::string Describe(const Placed& p) {
  const QRect outer = p.Outer();
  std::string text = "title \"" + p.title.value_or("(none)") + "\", outer " +
                     std::to_string(outer.x()) + "," + std::to_string(outer.y()) + " " +
                     std::to_string(outer.width()) + "x" + std::to_string(outer.height()) +
                     ", frame";
  for (const std::uint32_t side : p.frame) text += " " + std::to_string(side);
  text += ", actions";
  for (const std::string& action : p.actions) text += " " + action;
  return text;
}

// Waits until mutter has taken the X window in and shows it (it gives every window it manages
// its allowed actions, and maps it once framed), then reads where it is and how it is dressed.
// mutter gives frame extents to the windows it frames only.
std::optional<Placed> PlacedOf(std::uint32_t id) {
  const XProperties x(TestCompositor().display());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (x.Values(id, "_NET_WM_ALLOWED_ACTIONS") && x.ShownArea(id)) {
      // Let the states the window asked for settle.
      QTest::qWait(100);
      Placed placed;
      placed.inside = x.ShownArea(id).value_or(XProperties::Area{});
      placed.frame =
          x.Values(id, "_NET_FRAME_EXTENTS").value_or(std::vector<std::uint32_t>{0, 0, 0, 0});
      placed.title = x.Text(id, "_NET_WM_NAME");
      placed.actions = x.AtomNames(id, "_NET_WM_ALLOWED_ACTIONS");
      placed.states = x.AtomNames(id, "_NET_WM_STATE");
      return placed;
    }
    QTest::qWait(20);
  }
  return std::nullopt;
}

std::optional<Placed> PlacedOf(const QWidget* window) {
  return PlacedOf(static_cast<std::uint32_t>(window->winId()));
}

void WaitUntilHidden(const QWidget* window) {
  const XProperties x(TestCompositor().display());
  const auto id = static_cast<std::uint32_t>(window->winId());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (x.ShownArea(id) && std::chrono::steady_clock::now() < deadline) QTest::qWait(20);
}

class GnomeOnWayland : public ::testing::Test {
 protected:
  platform::ScopedAssetDir assets_{PIKARIN_ASSET_DIR};
};

// A GNOME session on Wayland announces itself as such (XDG_SESSION_TYPE=wayland), on which Qt
// by itself would take Wayland.
TEST_F(GnomeOnWayland, TheGameGoesThroughXWaylandWithoutAWord) {
  EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  // Programs the game starts (the browser for a link) choose for themselves.
  EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
  EXPECT_EQ(StartUpErrors(), "");
}

// Each opened as the game opens it, over the main window where the game put it (centred on the
// screen): the dialogs centred over it, the quit question too (its inside: the title bar goes
// above it).
TEST_F(GnomeOnWayland, TheGamesDialogsOpenCentredOverTheMainWindow) {
  DesktopGame desktop;
  const std::optional<Placed> main = PlacedOf(&desktop.window);
  ASSERT_TRUE(main.has_value());
  SCOPED_TRACE("main window: " + Describe(*main));
  EXPECT_TRUE(main->Frameless());
  EXPECT_EQ(main->title, kGameTitle);
  EXPECT_LE((main->Outer().center() - kScreen.center()).manhattanLength(), 2);

  struct Case {
    const char* window;
    std::function<void()> open;  // returns once the window has closed
    bool frameless;
  };
  const Case cases[] = {
      {"wait",
       [&] {
         WaitWindow window(desktop.game, &desktop.window);
         window.exec();
       },
       true},
      {"about",
       [&] {
         AboutWindow window(desktop.dialogs, &desktop.window);
         window.exec();
       },
       true},
      {"stage select",
       [&] {
         StageSelectWindow window(desktop.game, desktop.dialogs, &desktop.window);
         window.exec();
       },
       true},
      {"game over", [&] { desktop.window.screens().match.ShowGameOver(); }, true},
      {"quit question",
       [&] {
         platform::ShowMessageBox(QStringLiteral("終了しますか?"), platform::MessageButtons::YesNo,
                                  {}, &desktop.window);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    std::optional<Placed> placed;
    bool opened = false;
    QTimer::singleShot(0, [&] {
      QWidget* window = QApplication::activeModalWidget();
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (window == nullptr && std::chrono::steady_clock::now() < deadline) {
        QTest::qWait(20);
        window = QApplication::activeModalWidget();
      }
      if (window == nullptr) return;
      opened = true;
      placed = PlacedOf(window);
      // The wait and game-over windows close only as the game asks; a dialog's end does it.
      static_cast<QDialog*>(window)->done(0);
    });
    c.open();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(placed.has_value());
    SCOPED_TRACE(Describe(*placed));
    EXPECT_LE((placed->Inside().center() - main->Inside().center()).manhattanLength(), 2);
    EXPECT_EQ(placed->title, kGameTitle);
    if (c.frameless) {
      EXPECT_TRUE(placed->Frameless());
    } else {
      EXPECT_TRUE(placed->HasTitleBar());
    }
  }
}

// Opened as the rights notice opens it, from the active main window, and again after it was
// switched off.
TEST_F(GnomeOnWayland, TheEvaluationWindowOpensBesideTheMainWindowWithACloseBoxOnly) {
  DesktopGame desktop;
  const std::optional<Placed> main = PlacedOf(&desktop.window);
  ASSERT_TRUE(main.has_value());
  SCOPED_TRACE("main window: " + Describe(*main));
  for (const char* opening : {"first", "second"}) {
    SCOPED_TRACE(std::string(opening) + " opening");
    desktop.window.activateWindow();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!desktop.window.isActiveWindow() && std::chrono::steady_clock::now() < deadline) {
      QTest::qWait(20);
    }
    ASSERT_TRUE(desktop.window.isActiveWindow());
    desktop.window.ToggleAnalysis();
    const EvaluationWindow* evaluation = desktop.window.evaluation_window();
    ASSERT_NE(evaluation, nullptr);
    const std::optional<Placed> placed = PlacedOf(evaluation);
    ASSERT_TRUE(placed.has_value());
    SCOPED_TRACE(Describe(*placed));
    // On the right, where the screen has room: clear of the main window and its board.
    EXPECT_FALSE(placed->Outer().intersects(main->Outer()));
    EXPECT_LE(std::abs(placed->Outer().left() - (main->Outer().right() + 1)), 1);
    EXPECT_LT(placed->Outer().top(), main->Outer().center().y());
    EXPECT_EQ(placed->title, "評価");
    EXPECT_TRUE(placed->HasTitleBar());
    EXPECT_TRUE(placed->Allows("CLOSE"));
    EXPECT_FALSE(placed->Allows("MINIMIZE"));
    EXPECT_FALSE(placed->Allows("MAXIMIZE_HORZ"));
    EXPECT_FALSE(placed->Allows("MAXIMIZE_VERT"));
    EXPECT_FALSE(placed->InTaskbar());
    desktop.window.ToggleAnalysis();
    WaitUntilHidden(evaluation);
  }
}

// The X window of the game's title window, found by the game's process id once mutter shows
// it; 0 when none showed before the deadline or the game ended.
std::uint32_t TitleWindowOf(pid_t game) {
  const XProperties x(TestCompositor().display());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const std::uint32_t window :
         x.Values(x.root(), "_NET_CLIENT_LIST").value_or(std::vector<std::uint32_t>{})) {
      const auto pid = x.Values(window, "_NET_WM_PID");
      if (pid && !pid->empty() && static_cast<pid_t>((*pid)[0]) == game &&
          x.Text(window, "_NET_WM_NAME") == kGameTitle && x.ShownArea(window)) {
        return window;
      }
    }
    int status = 0;
    if (waitpid(game, &status, WNOHANG) == game) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

// The game itself, started as from the desktop's menu: through XWayland, its title window
// centred on the screen and drawn at the scale asked (twice as many pixels each way at 200 %),
// and nothing on standard error.
TEST_F(GnomeOnWayland, TheGameStartsThroughXWaylandAtEachScale) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE("QT_SCALE_FACTOR=" + std::to_string(scale));
    const std::string log =
        (std::filesystem::path(TestCompositor().runtime_dir()) / "game.log").string();
    const pid_t test = getpid();
    const pid_t game = fork();
    if (game == 0) {
      EndWithParent(test);
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
      execl(PIKARIN_GAME, PIKARIN_GAME, static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(game, 0);
    const std::uint32_t title = TitleWindowOf(game);
    std::optional<Placed> placed;
    if (title != 0) placed = PlacedOf(title);
    kill(game, SIGTERM);
    int status = 0;
    waitpid(game, &status, 0);
    std::ifstream file(log);
    const std::string said((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    ASSERT_NE(title, 0u) << "no title window of the game showed on XWayland; the game said:\n"
                         << said;
    ASSERT_TRUE(placed.has_value());
    SCOPED_TRACE(Describe(*placed));
    EXPECT_EQ(placed->Outer().size(), QSize(500 * scale, 229 * scale));
    EXPECT_LE((placed->Outer().center() - kScreen.center()).manhattanLength(), 2 * scale);
    EXPECT_TRUE(placed->Frameless());
    EXPECT_EQ(said, "");
  }
}

}  // namespace
}  // namespace pikarin
