/*
 * Tests for the wait dialog, which sets the match settings' wait to fast, normal or slow. A click
 * on a choice label, the keys 1 to 3, or Left/Right followed by Return sets settings_.wait and
 * accepts the dialog. An optional delayed focus puts the keyboard on the current choice a moment
 * after opening. Other tests check that the title click and Escape do not close it, and check its
 * size, centring and colours. Each case first sets a different wait so that the chosen one shows.
 */
#include "screens/wait_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "access/accessibility.h"
#include "window_test_support.h"

namespace pikarin {
namespace {

class WaitWindowTest : public WindowTest {};

// A setting other than `wait`, to start from, so that choosing `wait` shows.
WaitSetting OtherThan(WaitSetting wait) {
  // Slow gives Fast and both other values give Slow, so the result always differs from `wait`.
  return wait == WaitSetting::Slow ? WaitSetting::Fast : WaitSetting::Slow;
}

TEST_F(WaitWindowTest, EachChoiceSetsTheWaitAndClosesTheWindow) {
  struct Case {
    // A pointer to the const getter for a choice label, so one loop can check all three choices.
    ClickableLabel* (WaitWindow::*label)() const;
    const char* caption;
    WaitSetting wait;
  };
  const Case cases[] = {
      {&WaitWindow::fast_label, "速", WaitSetting::Fast},
      {&WaitWindow::normal_label, "普", WaitSetting::Normal},
      {&WaitWindow::slow_label, "遅", WaitSetting::Slow},
  };
  for (const Case& c : cases) {
    settings_.wait = OtherThan(c.wait);
    WaitWindow wait_window(game_, &main_window_);
    wait_window.show();
    ClickableLabel* label = (wait_window.*c.label)();
    EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
    Click(label);
    EXPECT_EQ(settings_.wait, c.wait) << c.caption;
    EXPECT_FALSE(wait_window.isVisible()) << c.caption;
    EXPECT_EQ(wait_window.result(), QDialog::Accepted) << c.caption;
  }
}

// From the keyboard: 1, 2 and 3 choose at once; Left and Right walk the choices with a focus
// frame, and Return takes the one walked to.
TEST_F(WaitWindowTest, KeysChooseTheWait) {
  struct Case {
    std::vector<Qt::Key> keys;
    WaitSetting wait;
  };
  using enum WaitSetting;
  // Every Right case starts from Slow. One Right gives fast and three give slow, yet four Rights
  // and a Left give normal, so the walk stays on slow at the end instead of wrapping round.
  const Case cases[] = {
      {{Qt::Key_1}, Fast},
      {{Qt::Key_2}, Normal},
      {{Qt::Key_3}, Slow},
      {{Qt::Key_Right, Qt::Key_Return}, Fast},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, Normal},
      {{Qt::Key_Left, Qt::Key_Return}, Slow},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return},
       Normal},
  };
  for (const Case& c : cases) {
    settings_.wait = OtherThan(c.wait);
    WaitWindow wait_window(game_, &main_window_);
    wait_window.show();
    wait_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wait_window));
    for (Qt::Key key : c.keys) {
      QWidget* focused = QApplication::focusWidget();
      // Like the desktop, keys go to the focused widget when it is in this window, and to the
      // window itself otherwise.
      QTest::keyClick(focused != nullptr && focused->window() == &wait_window
                          ? focused
                          : static_cast<QWidget*>(&wait_window),
                      key);
    }
    // The key count is printed to tell the failing case apart.
    EXPECT_EQ(settings_.wait, c.wait) << c.keys.size();
    EXPECT_FALSE(wait_window.isVisible());
  }
}

// Opened from the keys, the window puts the keyboard on the current choice a moment after it
// opens: a screen reader still handling the key that opened it would take a choice focused by
// then as its focus unsaid. A key before then goes from the current choice all the same.
TEST_F(WaitWindowTest, FromTheKeysTheCurrentChoiceTakesTheFocusAMomentAfterOpening) {
  struct Case {
    std::vector<Qt::Key> keys_at_once;
    ClickableLabel* (WaitWindow::*focused)() const;
  };
  // Starting from slow: with no key, slow itself gets the focus; a Left sent at once moves one
  // step from slow to normal.
  const Case cases[] = {
      {{}, &WaitWindow::slow_label},
      {{Qt::Key_Left}, &WaitWindow::normal_label},
  };
  for (const Case& c : cases) {
    settings_.wait = WaitSetting::Slow;
    WaitWindow wait_window(game_, &main_window_);
    // Called before show(), so the focus is held back from the moment the window opens.
    wait_window.FocusCurrentChoiceAfterOpening();
    wait_window.show();
    wait_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wait_window));
    for (Qt::Key key : c.keys_at_once) QTest::keyClick(&wait_window, key);
    ClickableLabel* expected = (wait_window.*c.focused)();
    if (c.keys_at_once.empty()) {
      // Right after opening, before the delay has run, the current choice has no keyboard focus
      // yet.
      EXPECT_FALSE(expected->has_keyboard_focus()) << "not yet as the window opens";
    }
    // Waits past the delay, with a 100 ms margin.
    QTest::qWait(kFocusAfterOpeningMs + 100);
    EXPECT_TRUE(expected->has_keyboard_focus()) << expected->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), expected) << expected->text().toStdString();
  }
}

TEST_F(WaitWindowTest, ReturnWithoutAKeyboardChoiceChoosesNothing) {
  settings_.wait = WaitSetting::Normal;
  WaitWindow wait_window(game_, &main_window_);
  wait_window.show();
  // Plain widget focus is not a choice walked to with the keys, so the Return that follows chooses
  // nothing.
  wait_window.fast_label()->setFocus(Qt::ActiveWindowFocusReason);
  QTest::keyClick(wait_window.fast_label(), Qt::Key_Return);
  EXPECT_EQ(settings_.wait, WaitSetting::Normal);
  EXPECT_TRUE(wait_window.isVisible());
}

TEST_F(WaitWindowTest, AModalOpeningWaitsForTheChoice) {
  settings_.wait = WaitSetting::Slow;
  WaitWindow wait_window(game_, &main_window_);
  bool answered = false;
  QTimer::singleShot(0, [&] {
    // Inside exec()'s loop the dialog must be the active modal widget.
    answered = QApplication::activeModalWidget() == &wait_window;
    Click(wait_window.fast_label());
  });
  EXPECT_EQ(wait_window.exec(), QDialog::Accepted);
  EXPECT_TRUE(answered);
  EXPECT_EQ(settings_.wait, WaitSetting::Fast);
}

TEST_F(WaitWindowTest, OnlyAChoiceClosesTheWindow) {
  settings_.wait = WaitSetting::Slow;
  WaitWindow wait_window(game_, &main_window_);
  wait_window.show();
  // A click on the title is not a choice.
  Click(wait_window.title_label());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&wait_window, &escape);
  EXPECT_FALSE(wait_window.close());
  EXPECT_TRUE(wait_window.isVisible());
  EXPECT_EQ(settings_.wait, WaitSetting::Slow);
}

TEST_F(WaitWindowTest, LaysOutTheChoicesOnLightBlueCentredOverTheMainWindow) {
  WaitWindow wait_window(game_, &main_window_);
  EXPECT_EQ(wait_window.size(), QSize(312, 82));
  // Within 1 px, since centring may round an odd difference.
  const QPoint off = wait_window.frameGeometry().center() - main_window_.frameGeometry().center();
  EXPECT_LE(std::abs(off.x()), 1);
  EXPECT_LE(std::abs(off.y()), 1);

  // Border, background and the three choices as drawn; client pixels are offset by the border.
  const QPoint client(SizableDialog::kBorder, SizableDialog::kBorder);
  // A point below the choices shows the background.
  EXPECT_EQ(PixelAt(&wait_window, client + QPoint(4, 60)), QColor(192, 192, 255));
  // The three points at y 42, 88 px apart, each fall in one choice.
  EXPECT_EQ(PixelAt(&wait_window, client + QPoint(26, 42)), QColor(255, 192, 192));
  EXPECT_EQ(PixelAt(&wait_window, client + QPoint(114, 42)), QColor(255, 255, 192));
  EXPECT_EQ(PixelAt(&wait_window, client + QPoint(202, 42)), QColor(192, 255, 192));
}

}  // namespace
}  // namespace pikarin
