// What the main window tells a screen reader, asked through Qt's accessibility as the desktop's
// bridge asks it.
#include <QAccessible>

#include "game_fixture.h"

namespace pikarin {
namespace {

QAccessibleInterface* Of(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(GameTest, TheBoardIsATableOfNamedSquaresWithTheCursorFocused) {
  RunStep(8);
  QAccessibleInterface* board = Of(window_->board_image());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(board->childCount(), 64);
  EXPECT_EQ(table->cellAt(3, 3)->text(QAccessible::Name), QStringLiteral("D4 カビ隊長"));
  EXPECT_EQ(table->cellAt(3, 4)->text(QAccessible::Name), QStringLiteral("E4 ぴかりん"));
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("A1 空き"));
  EXPECT_EQ(board->focusChild(), nullptr) << "no cursor yet";
  MoveMouse(window_->board_image(), SquareCentre(3, 4));
  ASSERT_NE(board->focusChild(), nullptr);
  EXPECT_EQ(board->focusChild()->text(QAccessible::Name), QStringLiteral("C4 空き"));
  EXPECT_TRUE(board->focusChild()->state().focused);
  // The pieces and the cursor only draw what the cells say.
  EXPECT_TRUE(
      Of(const_cast<ImageControl*>(window_->piece_image(PieceIndex(4, 4))))->state().invisible);
  EXPECT_TRUE(Of(window_->cursor())->state().invisible);
}

TEST_F(GameTest, MovesPassesAndCaptionsAreAnnounced) {
  RunStep(8);
  globals().WaitCount = 0;
  ClickSquare(3, 4);
  EXPECT_EQ(window_->last_announcement(), QStringLiteral("ぴかりん思考中・・・"));
  SetPosition({"...2....", "...2..21", "2.....2.", ".2...2..", "......2.", ".222....", "...2.2..",
               "2...21.2"});
  ClickSquare(4, 8);
  EXPECT_EQ(window_->last_announcement(), QStringLiteral("ぱす"));
  RunStep(9);
  EXPECT_EQ(window_->last_announcement(), QStringLiteral("各地のカビ軍団を撃破したぴかりん！"));
  // The caption reads as one line, and the picture under it is described.
  EXPECT_EQ(Of(window_->caption())->text(QAccessible::Name),
            QStringLiteral("各地のカビ軍団を撃破したぴかりん！"));
  EXPECT_TRUE(Of(window_->story_screen())
                  ->text(QAccessible::Description)
                  .contains(QStringLiteral("カビ男爵")));
}

TEST_F(GameTest, WindowAndCommandsHaveNamesAndRoles) {
  RunStep(8);
  EXPECT_EQ(Of(window_.get())->role(), QAccessible::Window);
  EXPECT_EQ(Of(window_.get())->text(QAccessible::Name), QStringLiteral("ぴかりん大冒険"));
  for (QLabel* command :
       {window_->wait_command(), window_->help_command(), window_->quit_command()}) {
    EXPECT_EQ(Of(command)->role(), QAccessible::Button);
    EXPECT_EQ(Of(command)->text(QAccessible::Name), command->text());
  }
  EXPECT_EQ(Of(window_->quit_button())->text(QAccessible::Name), QStringLiteral("終了"));
  EXPECT_EQ(Of(const_cast<ImageControl*>(window_->portrait(2)))->text(QAccessible::Name),
            QStringLiteral("カビ隊長の顔"));
  EXPECT_TRUE(Of(window_->stage_dot())->state().invisible) << "the hidden feature stays hidden";
}

}  // namespace
}  // namespace pikarin
