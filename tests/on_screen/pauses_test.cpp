// During the game's pauses input waits, but the screen must already show what the game put on
// it just before: the pass notice, the win picture.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "board/board_text.h"
#include "on_screen.h"
#include "platform/assets.h"
#include "platform/event_loop.h"
#include "screen_watch.h"
#include "support/desktop_game.h"

namespace pikarin {
namespace {

using std::chrono::milliseconds;

// Lets the window system catch up: events, paints, and what the server does with them.
void Settle() {
  for (int i = 0; i < 10; ++i) {
    QTest::qWait(20);
  }
}

// What `area` of the window's client looks like now, in screen pixels.
QRect OnScreen(const QWidget* client, QRect area) {
  return QRect(client->mapToGlobal(area.topLeft()), area.size());
}

TEST(Pauses, ASleepShowsWhatChangedJustBeforeIt) {
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setGeometry(40, 40, 200, 200);
  window.setAutoFillBackground(true);
  window.setPalette(QPalette(Qt::blue));
  auto* patch = new QWidget(&window);
  patch->setGeometry(50, 50, 100, 100);
  patch->setAutoFillBackground(true);
  patch->setPalette(QPalette(Qt::red));
  patch->hide();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Settle();
  const QRect area = OnScreen(&window, patch->geometry());
  const QImage before = ScreenWatch::Grab(TestDisplay(), area);
  ASSERT_FALSE(before.isNull());

  patch->show();
  ScreenWatch watch(TestDisplay(), area, before);
  platform::Sleep(600);
  const auto looks = watch.Stop();
  EXPECT_GE(ScreenWatch::LongestChangedRun(looks), milliseconds(450));
}

// The main window in its first match, shown on the test's screen.
class GamePauses : public ::testing::Test {
 protected:
  GamePauses() {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    desktop_.game.JumpToStoryStep(8);
    desktop_.game.story().Advance();
    Settle();
  }

  // Watches `area` of the board while `pause` runs; returns how long it was seen changed.
  template <typename Pause>
  milliseconds SeenChangedDuring(QRect area, Pause pause) {
    const QRect screen_area = OnScreen(window_.client(), area);
    const QImage board = ScreenWatch::Grab(TestDisplay(), screen_area);
    EXPECT_FALSE(board.isNull());
    ScreenWatch watch(TestDisplay(), screen_area, board);
    pause();
    const milliseconds seen = ScreenWatch::LongestChangedRun(watch.Stop());
    // The figure itself, for whoever reads the test's output.
    std::printf("in view on screen for at least %lld ms\n", static_cast<long long>(seen.count()));
    return seen;
  }

  // The hero plays `square` on the position `rows` (8 lines, row 1 first) with no wait.
  void PlayOn(const char* rows, Square square) {
    desktop_.game.ChooseWait(WaitSetting::Fast);
    Position cells;
    ASSERT_FALSE(ReadPosition(rows, cells).has_value());
    desktop_.game.SetPosition(cells);
    match_.PointAt(square);
    match_.ClickCursor();
  }

  platform::ScopedAssetDir assets_{PIKARIN_ASSET_DIR};
  DesktopGame desktop_;
  const int& program_ends_ = desktop_.real_time.ends;
  MainWindow& window_ = desktop_.window;
  MatchFlow& match_ = desktop_.game.match();
};

// The first notice of a run comes into view after half a second, for the second; a later one
// at once, for the whole pause. The computer has no reply to the hero's move on (4, 8).
TEST_F(GamePauses, PassNoticeIsInViewDuringItsPause) {
  const QRect notice(200, 256, 237, 149);
  const char* rows =
      "...2....\n...2..21\n2.....2.\n.2...2..\n......2.\n.222....\n...2.2..\n2...21.2\n";
  EXPECT_GE(SeenChangedDuring(notice, [&] { PlayOn(rows, {4, 8}); }), milliseconds(800));
  Settle();
  EXPECT_GE(SeenChangedDuring(notice, [&] { PlayOn(rows, {4, 8}); }), milliseconds(1300));
  EXPECT_EQ(program_ends_, 0);
}

// A won match: the win picture stays in view through both pauses, about four seconds.
TEST_F(GamePauses, WinPictureIsInViewForBothPauses) {
  const QRect picture(150, 150, 277, 274);
  const milliseconds seen = SeenChangedDuring(picture, [&] {
    PlayOn("22...2..\n........\n.2....1.\n.2......\n.....12.\n........\n11......\n..1.....\n",
           {8, 5});
  });
  EXPECT_GE(seen, milliseconds(3600));
  EXPECT_EQ(program_ends_, 0);
  EXPECT_EQ(desktop_.game.StoryStep(), 10) << "the story went on";
}

}  // namespace
}  // namespace pikarin
