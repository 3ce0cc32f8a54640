// The main window from the keyboard alone: the story, a whole match, and what each key does.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "board/board_text.h"
#include "game_fixture.h"
#include "opponents/look_ahead_opponent.h"
#include "screens/about_window.h"
#include "screens/wait_window.h"

namespace pikarin {
namespace {

class KeyboardTest : public GameTest {
 protected:
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_, static_cast<Qt::Key>(key), modifiers);
  }
  // The square under the cursor, or (0, 0) while it is hidden.
  std::pair<int, int> CursorSquare() const {
    if (!window_->board_panel().cursor()->isVisibleTo(window_->client())) return {0, 0};
    const QPoint at = window_->board_panel().cursor()->pos();
    return {(at.x() - 117) / 46 + 1, (at.y() - 118) / 46 + 1};
  }
  // Walks the cursor to (x, y) with the arrow keys.
  void WalkTo(int x, int y) {
    if (CursorSquare().first == 0) Key(Qt::Key_Right);  // shows it
    while (CursorSquare().first < x) Key(Qt::Key_Right);
    while (CursorSquare().first > x) Key(Qt::Key_Left);
    while (CursorSquare().second < y) Key(Qt::Key_Down);
    while (CursorSquare().second > y) Key(Qt::Key_Up);
  }
  // The square the final opponent's rules rate best for the hero.
  std::pair<int, int> HeroChoice() {
    const Square square = LookAheadOpponent().Choose(game_->Position(), Side::Hero).square;
    return {square.x, square.y};
  }
};

// From the prologue to the end of the first match and on, by keys only.
TEST_F(KeyboardTest, TheStoryAndAWholeMatchByKeysOnly) {
  for (int press = 0; press < 9 && !InMatch(); ++press) {
    Key(press % 3 == 0 ? Qt::Key_Return : press % 3 == 1 ? Qt::Key_Space : Qt::Key_Right);
  }
  ASSERT_TRUE(InMatch());
  EXPECT_EQ(game_->StoryStep(), 9);
  game_->ChooseWait(WaitSetting::Fast);
  int moves = 0;
  while (InMatch() && moves < 64) {
    const auto [x, y] = HeroChoice();
    WalkTo(x, y);
    ASSERT_EQ(CursorSquare(), std::pair(x, y));
    Key(moves % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
    // (After the last move the board is back at the opening position.)
    if (InMatch()) {
      ASSERT_NE(game_->Position()(x, y), SquareHolds::Nothing) << x << "," << y;
    }
    ++moves;
  }
  EXPECT_FALSE(InMatch());
  EXPECT_EQ(program_ends_, 0) << "the hero lost";
  EXPECT_EQ(game_->StoryStep(), 10);
  Key(Qt::Key_Right);
  EXPECT_EQ(game_->StoryStep(), 11);
  EXPECT_EQ(window_->story_panel().shown_story_picture(), StoryPicture::BaronLooming);
}

TEST_F(KeyboardTest, ArrowsMoveTheCursorFromWhereItWasOrTheCentre) {
  RunStep(8);
  EXPECT_EQ(CursorSquare(), std::pair(0, 0));
  Key(Qt::Key_Up);
  EXPECT_EQ(CursorSquare(), std::pair(4, 4)) << "the first arrow only shows it";
  Key(Qt::Key_Up);
  Key(Qt::Key_Left);
  EXPECT_EQ(CursorSquare(), std::pair(3, 3));
  Key(Qt::Key_Home);
  EXPECT_EQ(CursorSquare(), std::pair(1, 1));
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  EXPECT_EQ(CursorSquare(), std::pair(1, 1)) << "the cursor stays on the board";
  // The mouse leaves the board: the next arrow shows the cursor where it was.
  MoveMouse(window_->board_panel().board_image(), SquareCentre(6, 2));
  MoveMouse(window_->board_panel().board_image(), {5, 5});
  EXPECT_EQ(CursorSquare(), std::pair(0, 0));
  Key(Qt::Key_Down);
  EXPECT_EQ(CursorSquare(), std::pair(6, 2));
  // While a turn runs, keys leave the cursor where it is, as the mouse does: here while the
  // opponent waits to reply to (3, 4).
  std::pair<int, int> during{};
  clock_.on_wait = [&](std::chrono::microseconds) {
    Key(Qt::Key_Right);
    Key(Qt::Key_Home);
    during = CursorSquare();
  };
  ClickSquare(3, 4);
  clock_.on_wait = nullptr;
  EXPECT_EQ(during, std::pair(3, 4));
}

TEST_F(KeyboardTest, ReturnOnAnIllegalSquareOrAHiddenCursorPlaysNothing) {
  RunStep(8);
  sounds_.Clear();
  const std::string before = PositionText(game_->Position());
  Key(Qt::Key_Return);  // the cursor is not on the board yet
  Key(Qt::Key_Home);
  Key(Qt::Key_Return);  // (1, 1) turns nothing
  EXPECT_EQ(PositionText(game_->Position()), before);
  EXPECT_TRUE(sounds_.With("wave:").empty());
}

TEST_F(KeyboardTest, HoldingHShowsTheHint) {
  RunStep(8);
  QTest::keyPress(window_, Qt::Key_H);
  // The key repeats while held; that changes nothing.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"), true);
  QApplication::sendEvent(window_, &repeat);
  int hints = 0;
  for (int piece = 0; piece < 64; ++piece) {
    hints += window_->board_panel().piece_image(piece)->isVisibleTo(window_->client()) &&
             window_->board_panel().piece_image(piece)->picture() == Picture("hint_disc.svg");
  }
  EXPECT_EQ(hints, 4);
  QTest::keyRelease(window_, Qt::Key_H);
  int visible = 0;
  for (int piece = 0; piece < 64; ++piece) {
    visible += window_->board_panel().piece_image(piece)->isVisibleTo(window_->client());
  }
  EXPECT_EQ(visible, 4) << "only the four pieces";
}

// W, F1 and Escape open what the commands below the board open; each answers to keys too.
TEST_F(KeyboardTest, CommandKeysOpenTheirWindows) {
  RunStep(8);
  AnswerNextModal([](QWidget* modal) {
    ASSERT_NE(dynamic_cast<WaitWindow*>(modal), nullptr);
    QTest::keyClick(modal, Qt::Key_2);
  });
  Key(Qt::Key_W);
  EXPECT_EQ(game_->Wait(), WaitSetting::Normal);

  AnswerNextModal([](QWidget* modal) {
    ASSERT_NE(dynamic_cast<AboutWindow*>(modal), nullptr);
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  Key(Qt::Key_F1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  boxes_.Add(platform::MessageAnswer::No);
  Key(Qt::Key_Escape);
  ASSERT_EQ(boxes_.Requests().size(), 1u);
  EXPECT_EQ(boxes_.Requests()[0].text, QStringLiteral("終了しますか?"));
  EXPECT_EQ(boxes_.Requests()[0].first, platform::FirstAnswer::No)
      << "asked from the keys, Return answers No";
  EXPECT_EQ(program_ends_, 0);
  EXPECT_TRUE(InMatch());
}

TEST_F(KeyboardTest, EscapeOnTheStoryScreenAsksTheQuitQuestion) {
  boxes_.Add(platform::MessageAnswer::Yes);
  Key(Qt::Key_Escape);
  EXPECT_EQ(program_ends_, 1);
}

}  // namespace
}  // namespace pikarin
