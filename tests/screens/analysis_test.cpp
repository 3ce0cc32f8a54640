#include "board/board_text.h"
#include "game_fixture.h"

namespace pikarin {
namespace {

// The evaluation window and the best-move button, in the final match.
class AnalysisTest : public GameTest {
 protected:
  AnalysisTest() {
    RunStep(23);
    globals_.WaitCount = 0;
    sounds_.Clear();
  }
  void ClickRightsNotice() { Click(form_->rights_label(), {3, 3}); }
  QString Shown() const {
    return form_->evaluation_window() != nullptr ? form_->evaluation_window()->text() : QString();
  }
  static int Blocks(const QString& text) { return static_cast<int>(text.count("---------------")); }
};

TEST_F(AnalysisTest, SwitchingOnBeforeAnySearchShowsAnEmptyWindowAndTheButton) {
  EXPECT_FALSE(form_->best_move_button()->isVisible());
  ClickRightsNotice();
  ASSERT_NE(form_->evaluation_window(), nullptr);
  EXPECT_TRUE(form_->evaluation_window()->isVisible());
  EXPECT_EQ(form_->evaluation_window()->windowTitle(), QStringLiteral("評価"));
  EXPECT_EQ(Shown(), QString());
  EXPECT_TRUE(form_->best_move_button()->isVisible());
  EXPECT_EQ(form_->AnalysisShown, kTrue);

  ClickRightsNotice();
  EXPECT_EQ(form_->evaluation_window(), nullptr);
  EXPECT_FALSE(form_->best_move_button()->isVisible());
  EXPECT_EQ(form_->AnalysisShown, kFalse);
}

// The frame and title bar are part of the window's size; a size the player gives it stays.
TEST_F(AnalysisTest, WindowIsItsSizeWithItsFrame) {
  ClickRightsNotice();
  Form5* window = form_->evaluation_window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->frameGeometry().size(), QSize(209, 504));
  window->resize(300, 300);
  window->move(window->pos() + QPoint(10, 10));
  EXPECT_EQ(window->size(), QSize(300, 300));
}

TEST_F(AnalysisTest, BlocksCollectUnseenAndShowNewestFirst) {
  ClickSquare(3, 4);
  const std::string first = form_->opponents().EvaluationText;
  form_->board().ScanMoves(1);
  ClickSquare(form_->board().MoveX[1], form_->board().MoveY[1]);
  EXPECT_EQ(form_->evaluation_window(), nullptr) << "never shown";
  ClickRightsNotice();
  const QString shown = Shown();
  EXPECT_EQ(Blocks(shown), 2);
  // The older block is at the bottom, the newer one on top.
  QString older = QString::fromStdString(first);
  older.replace('\r', '\n');
  EXPECT_TRUE(shown.endsWith(older));
  EXPECT_FALSE(shown.startsWith(older));
  EXPECT_TRUE(shown.startsWith("\n---------------\n("));

  // Off and on again: it opens empty.
  ClickRightsNotice();
  ClickRightsNotice();
  EXPECT_EQ(Shown(), QString());
}

TEST_F(AnalysisTest, BestMoveRatesThePlayersMovesAndChangesNothingElse) {
  ClickRightsNotice();
  const std::string before = PositionText(form_->board().Board);
  const QString score1 = form_->score_label(1)->text();
  form_->best_move_button()->click();
  EXPECT_EQ(Shown(),
            QStringLiteral("\n---------------\n(6,5) 値4\n(3,4) 値4\n(4,3) 値4\n(5,6) 値4\n"));
  EXPECT_EQ(PositionText(form_->board().Board), before);
  EXPECT_EQ(form_->score_label(1)->text(), score1);
  EXPECT_EQ(form_->board().Turn, 1);
  EXPECT_EQ(form_->board().Busy, kFalse);
  EXPECT_EQ(form_->opponents().BestMoveMode, kFalse);
  EXPECT_TRUE(sounds_.entries().empty());
  int visible = 0;
  for (int koma = 0; koma < 64; ++koma) visible += form_->piece(koma)->isVisibleTo(form_->client());
  EXPECT_EQ(visible, 4);

  // The same position twice gives the same block twice.
  form_->best_move_button()->click();
  const QString twice = Shown();
  EXPECT_EQ(twice.left(twice.size() / 2), twice.mid(twice.size() / 2));

  // The player's next click is judged on the board as usual.
  ClickSquare(3, 4);
  EXPECT_EQ(form_->board().Board(3, 4), 1);
}

TEST_F(AnalysisTest, BestMoveWithNoLegalMoveWritesOnlyTheSeparator) {
  SetPosition({"22222222", "22222222", "22222222", "22222222", "22222222", "22222222", "22222222",
               "2222222."});
  ClickRightsNotice();
  form_->best_move_button()->click();
  EXPECT_EQ(Shown(), QStringLiteral("\n---------------\n"));
}

TEST_F(AnalysisTest, BestMoveIsIgnoredWhileATurnRuns) {
  ClickRightsNotice();
  form_->board().Busy = kTrue;
  form_->best_move_button()->click();
  EXPECT_EQ(Shown(), QString());
  form_->board().Busy = kFalse;
}

// Closing the window with its close box unloads it but leaves the switch on: the next click
// switches off, and only the one after opens the window again.
TEST_F(AnalysisTest, CloseBoxUnloadsButLeavesTheSwitch) {
  ClickRightsNotice();
  form_->best_move_button()->click();
  form_->evaluation_window()->close();
  EXPECT_EQ(form_->evaluation_window(), nullptr);
  EXPECT_EQ(form_->AnalysisShown, kTrue);
  EXPECT_TRUE(form_->best_move_button()->isVisible());
  EXPECT_TRUE(form_->opponents().EvaluationText.empty()) << "the text was discarded";

  ClickRightsNotice();
  EXPECT_EQ(form_->evaluation_window(), nullptr);
  EXPECT_FALSE(form_->best_move_button()->isVisible());
  ClickRightsNotice();
  ASSERT_NE(form_->evaluation_window(), nullptr);
  EXPECT_TRUE(form_->evaluation_window()->isVisible());
  EXPECT_EQ(Shown(), QString());
}

}  // namespace
}  // namespace pikarin
