// What the main window tells a screen reader, asked through Qt's accessibility as the desktop's
// bridge asks it.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>

#include "access/accessibility.h"
#include "access/voice.h"

#include "game_fixture.h"

namespace pikarin {
namespace {

QAccessibleInterface* Of(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(GameTest, TheBoardIsATableOfNamedSquaresWithTheCursorFocused) {
  RunStep(8);
  QAccessibleInterface* board = Of(window_->board_panel().board_image());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(board->childCount(), 64);
  EXPECT_EQ(table->cellAt(3, 3)->text(QAccessible::Name), QStringLiteral("D4 カビ隊長"));
  EXPECT_EQ(table->cellAt(3, 4)->text(QAccessible::Name), QStringLiteral("E4 ぴかりん"));
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("A1 空き"));
  EXPECT_EQ(board->focusChild(), nullptr) << "no cursor yet";
  MoveMouse(window_->board_panel().board_image(), SquareCentre(3, 4));
  ASSERT_NE(board->focusChild(), nullptr);
  EXPECT_EQ(board->focusChild()->text(QAccessible::Name), QStringLiteral("C4 空き"));
  EXPECT_TRUE(board->focusChild()->state().focused);
  // The pieces and the cursor only draw what the cells say.
  EXPECT_TRUE(Of(const_cast<ImageControl*>(window_->board_panel().piece_image(PieceIndex(4, 4))))
                  ->state()
                  .invisible);
  EXPECT_TRUE(Of(window_->board_panel().cursor())->state().invisible);
}

// The window says where the player is a moment after it becomes active (at first the prologue).
// Tests that count what it says start once that is said, so that it cannot fall among their
// words on a slow machine.
void WaitForTheOpeningWords(const MainWindow& window) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.voice().words().isEmpty(); }, 5000));
}

// The words the main window gave its voice since `from`, in order.
QStringList SaidSince(const MainWindow& window, qsizetype from) {
  return window.voice().words().mid(from);
}

TEST_F(GameTest, AScreenReaderHearsTheMatchMoveByMove) {
  WaitForTheOpeningWords(*window_);
  RunStep(8);
  QApplication::processEvents();
  EXPECT_EQ(window_->voice().words().back(),
            QStringLiteral("カビ隊長との対戦。ぴかりんの番。カーソルは D4 カビ隊長"));
  game_->ChooseWait(WaitSetting::Fast);
  qsizetype from = window_->voice().words().size();
  ClickSquare(3, 4);
  EXPECT_EQ(SaidSince(*window_, from),
            (QStringList{QStringLiteral("ぴかりん C4、D4 を返す。ぴかりん 4、カビ隊長 1"),
                         QStringLiteral("カビ隊長 E3、E4 を返す。ぴかりん 3、カビ隊長 3"),
                         QStringLiteral("ぴかりんの番")}));

  // A square where the hero cannot play: seen, nothing happens; heard, a short note.
  from = window_->voice().words().size();
  QTest::keyClick(window_, Qt::Key_Return);
  EXPECT_EQ(SaidSince(*window_, from), QStringList{QStringLiteral("そこには打てません")});

  // Holding H: the squares where the hero can play, once however long the key repeats.
  from = window_->voice().words().size();
  QTest::keyPress(window_, Qt::Key_H);
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"), true);
  QApplication::sendEvent(window_, &repeat);
  QTest::keyPress(window_, Qt::Key_H);  // as a screen reader's bridge may hand it on
  QTest::keyRelease(window_, Qt::Key_H);
  ASSERT_GE(SaidSince(*window_, from).size(), 1);
  EXPECT_TRUE(SaidSince(*window_, from).front().startsWith(QStringLiteral("打てる場所 ")))
      << SaidSince(*window_, from).front().toStdString();
  EXPECT_EQ(SaidSince(*window_, from).size(), 1) << "not again while the key repeats";
}

TEST_F(GameTest, AScreenReaderHearsPassesTheResultAndTheStoryGoingOn) {
  WaitForTheOpeningWords(*window_);
  RunStep(8);
  game_->ChooseWait(WaitSetting::Fast);
  SetPosition({"...2....", "...2..21", "2.....2.", ".2...2..", "......2.", ".222....", "...2.2..",
               "2...21.2"});
  qsizetype from = window_->voice().words().size();
  ClickSquare(4, 8);
  const QStringList after_move = SaidSince(*window_, from);
  EXPECT_TRUE(after_move.contains(QStringLiteral("カビ隊長 ぱす。ぴかりんの番")))
      << after_move.join(u'|').toStdString();
  from = window_->voice().words().size();
  RunStep(9);
  QApplication::processEvents();
  // The caption, then the new picture under it, in one breath.
  EXPECT_EQ(
      SaidSince(*window_, from),
      (QStringList{QStringLiteral("各地のカビ軍団を撃破したぴかりん！。") +
                   Of(window_->story_panel().story_screen())->text(QAccessible::Description)}));
  // The caption reads as one line, and the picture under it is described.
  EXPECT_EQ(Of(window_->story_panel().caption())->text(QAccessible::Name),
            QStringLiteral("各地のカビ軍団を撃破したぴかりん！"));
  EXPECT_TRUE(Of(window_->story_panel().story_screen())
                  ->text(QAccessible::Description)
                  .contains(QStringLiteral("カビ男爵")));
}

TEST_F(GameTest, ACaptionAndItsNewPictureAreSaidTogetherButALightningFlashIsNot) {
  WaitForTheOpeningWords(*window_);
  // The castle was described with the prologue's caption; lightning over it adds nothing.
  qsizetype from = window_->voice().words().size();
  ClickCaption();
  QApplication::processEvents();
  EXPECT_EQ(SaidSince(*window_, from),
            QStringList{QStringLiteral("ここはすべてのカビをつかさどるカビ大王の居城・・・")});
  // A new picture shown with its caption is described after it, in the same utterance.
  from = window_->voice().words().size();
  RunStep(5);
  QApplication::processEvents();
  EXPECT_EQ(SaidSince(*window_, from),
            QStringList{QStringLiteral("赤いマントに身を包んだその彼の名は・・・。") +
                        Of(window_->story_panel().story_screen())->text(QAccessible::Description)});
  EXPECT_TRUE(Of(window_->story_panel().story_screen())
                  ->text(QAccessible::Description)
                  .contains(QStringLiteral("マント")));
}

TEST_F(GameTest, WhatTheStoryScreenCoversIsNotShowingToAScreenReader) {
  RunStep(4);
  ASSERT_FALSE(InMatch());
  EXPECT_TRUE(Of(window_->board_panel().board_image())->state().invisible);
  EXPECT_TRUE(Of(window_->board_panel().turn_line())->state().invisible);
  EXPECT_TRUE(Of(window_->board_panel().piece_count(Side::Hero))->state().invisible);
  EXPECT_TRUE(Of(window_->board_panel().opponent_name())->state().invisible);
  EXPECT_FALSE(Of(window_->story_panel().caption())->state().invisible);
  EXPECT_FALSE(Of(window_->quit_button())->state().invisible) << "it lies over the story screen";
  RunStep(8);
  ASSERT_TRUE(InMatch());
  EXPECT_FALSE(Of(window_->board_panel().board_image())->state().invisible);
  EXPECT_FALSE(Of(window_->board_panel().turn_line())->state().invisible);
  EXPECT_FALSE(Of(window_->board_panel().piece_count(Side::Opponent))->state().invisible);
  EXPECT_TRUE(
      Of(const_cast<ImageControl*>(window_->board_panel().pass_picture()))->state().invisible)
      << "no pass now";
  EXPECT_TRUE(
      Of(const_cast<ImageControl*>(window_->board_panel().win_picture()))->state().invisible);
}

TEST_F(GameTest, WindowAndCommandsHaveNamesAndRoles) {
  RunStep(8);
  EXPECT_EQ(Of(window_)->role(), QAccessible::Window);
  EXPECT_EQ(Of(window_)->text(QAccessible::Name), QStringLiteral("ぴかりん大冒険"));
  for (QLabel* command :
       {window_->command_row().wait_command(), window_->command_row().help_command(),
        window_->command_row().quit_command()}) {
    EXPECT_EQ(Of(command)->role(), QAccessible::Button);
    EXPECT_EQ(Of(command)->text(QAccessible::Name), command->text());
  }
  EXPECT_EQ(Of(window_->quit_button())->text(QAccessible::Name), QStringLiteral("終了"));
  EXPECT_EQ(Of(const_cast<ImageControl*>(window_->board_panel().portrait(Side::Opponent)))
                ->text(QAccessible::Name),
            QStringLiteral("カビ隊長の顔"));
  EXPECT_TRUE(Of(window_->story_panel().stage_dot())->state().invisible)
      << "the hidden feature stays hidden";
}

// Orca 48 reads an alert as its name and then only the labels in it of three words or more,
// counted by spaces: a Japanese question has none, so a message box reads as its message.
TEST(MessageBoxAccessible, AMessageBoxReadsAsItsMessage) {
  InstallAccessibility();
  QMessageBox box;
  box.setWindowTitle(QStringLiteral("ぴかりん大冒険"));
  box.setText(QStringLiteral("終了しますか？"));
  QAccessibleInterface* read = Of(&box);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->role(), QAccessible::AlertMessage);
  EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("終了しますか？"));
  box.setText(QStringLiteral("対戦モードは現在利用できません。"));
  EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("対戦モードは現在利用できません。"))
      << "read as it is now";
}

// The keys a blind player asks with: the board and the standing; a wait chosen by its key is
// said as the window closes, with where the cursor is.
TEST_F(GameTest, KeysAskForTheBoardAndTheStandingAndClosingAWindowSaysWhereThePlayerIs) {
  WaitForTheOpeningWords(*window_);
  RunStep(8);
  QApplication::processEvents();
  qsizetype from = window_->voice().words().size();
  QTest::keyClick(window_, Qt::Key_B);
  QTest::keyClick(window_, Qt::Key_S);
  EXPECT_EQ(SaidSince(*window_, from),
            (QStringList{
                QStringLiteral("1行目から3行目 空き。4行目 A から C 空き、D カビ隊長、E ぴかりん、"
                               "F から H 空き。5行目 A から C 空き、D ぴかりん、E カビ隊長、F "
                               "から H 空き。6行目から8行目 空き"),
                QStringLiteral("ぴかりん 2、カビ隊長 2。ぴかりんの番。まだ手はありません")}));

  from = window_->voice().words().size();
  AnswerNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_1); });
  QTest::keyClick(window_, Qt::Key_W);
  window_->activateWindow();
  QTRY_COMPARE(SaidSince(*window_, from).size(), 1);
  EXPECT_EQ(SaidSince(*window_, from).front(),
            QStringLiteral("ウェイト 速。カーソルは D4 カビ隊長"));
}

// A screen reader's bridge sees the window system's key events in an application filter of its
// own; the hint key never reaches it (it would echo every repeat and cut the squares off), while
// the game still shows the hint for it.
TEST_F(GameTest, TheHintKeyIsKeptFromAScreenReadersBridge) {
  RunStep(8);
  struct BridgeStandIn : QObject {
    QStringList seen;
    bool eventFilter(QObject*, QEvent* event) override {
      if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
          event->spontaneous()) {
        seen.append(static_cast<QKeyEvent*>(event)->text());
      }
      return false;
    }
  } bridge;
  qApp->installEventFilter(&bridge);
  QTest::keyClick(window_, Qt::Key_Right);  // the game's filter goes back in front after a key
  QApplication::processEvents();
  bridge.seen.clear();
  QTest::keyPress(window_, Qt::Key_H);
  EXPECT_TRUE(window_->board_panel().piece_image(PieceIndex(3, 4))->isVisible())
      << "the hint shows C4";
  QTest::keyRelease(window_, Qt::Key_H);
  QTest::keyClick(window_, Qt::Key_Left);
  qApp->removeEventFilter(&bridge);
  EXPECT_EQ(bridge.seen, (QStringList{QStringLiteral(""), QStringLiteral("")}))
      << "only the arrow's press and release";
}

}  // namespace
}  // namespace pikarin
