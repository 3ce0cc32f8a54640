#include "board/board_text.h"
#include "game_fixture.h"

namespace pikarin {
namespace {

// The evaluation window and the best-move button, in the final match.
class AnalysisTest : public GameTest {
 protected:
  AnalysisTest() {
    RunStep(23);
    game_->ChooseWait(WaitSetting::Fast);
    sounds_.Clear();
  }
  void ClickRightsNotice() { Click(window_->command_row().rights_notice(), {3, 3}); }
  QString Shown() const {
    return window_->evaluation_window() != nullptr ? window_->evaluation_window()->text()
                                                   : QString();
  }
  static int Blocks(const QString& text) { return static_cast<int>(text.count("---------------")); }
};

TEST_F(AnalysisTest, SwitchingOnBeforeAnySearchShowsAnEmptyWindowAndTheButton) {
  EXPECT_FALSE(window_->command_row().best_move_button()->isVisible());
  ClickRightsNotice();
  ASSERT_NE(window_->evaluation_window(), nullptr);
  EXPECT_TRUE(window_->evaluation_window()->isVisible());
  EXPECT_EQ(window_->evaluation_window()->windowTitle(), QStringLiteral("評価"));
  EXPECT_EQ(Shown(), QString());
  EXPECT_TRUE(window_->command_row().best_move_button()->isVisible());
  EXPECT_TRUE(window_->analysis_shown());

  ClickRightsNotice();
  EXPECT_EQ(window_->evaluation_window(), nullptr);
  EXPECT_FALSE(window_->command_row().best_move_button()->isVisible());
  EXPECT_FALSE(window_->analysis_shown());
}

// The frame and title bar are part of the window's size; a size the player gives it stays.
TEST_F(AnalysisTest, WindowIsItsSizeWithItsFrame) {
  ClickRightsNotice();
  EvaluationWindow* window = window_->evaluation_window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->frameGeometry().size(), QSize(209, 504));
  window->resize(300, 300);
  window->move(window->pos() + QPoint(10, 10));
  EXPECT_EQ(window->size(), QSize(300, 300));
}

TEST_F(AnalysisTest, BlocksCollectUnseenAndShowNewestFirst) {
  ClickSquare(3, 4);
  const std::string first = game_->evaluation().text();
  const Square next = LegalMoves(game_->Position(), Side::Hero)[0];
  ClickSquare(next.x, next.y);
  EXPECT_EQ(window_->evaluation_window(), nullptr) << "never shown";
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
  const std::string before = PositionText(game_->Position());
  const QString score1 = window_->board_panel().piece_count(Side::Hero)->text();
  window_->command_row().best_move_button()->click();
  EXPECT_EQ(Shown(),
            QStringLiteral("\n---------------\n(6,5) 値4\n(3,4) 値4\n(4,3) 値4\n(5,6) 値4\n"));
  EXPECT_EQ(PositionText(game_->Position()), before);
  EXPECT_EQ(window_->board_panel().piece_count(Side::Hero)->text(), score1);
  EXPECT_EQ(game_->ToMove(), Side::Hero);
  EXPECT_FALSE(game_->TurnRunning());
  EXPECT_TRUE(sounds_.entries().empty());
  int visible = 0;
  for (int piece = 0; piece < 64; ++piece)
    visible += window_->board_panel().piece_image(piece)->isVisibleTo(window_->client());
  EXPECT_EQ(visible, 4);

  // The same position twice gives the same block twice.
  window_->command_row().best_move_button()->click();
  const QString twice = Shown();
  EXPECT_EQ(twice.left(twice.size() / 2), twice.mid(twice.size() / 2));

  // The player's next click is judged on the board as usual.
  ClickSquare(3, 4);
  EXPECT_EQ(game_->Position()(3, 4), SquareHolds::Hero);
}

TEST_F(AnalysisTest, BestMoveWithNoLegalMoveWritesOnlyTheSeparator) {
  SetPosition({"22222222", "22222222", "22222222", "22222222", "22222222", "22222222", "22222222",
               "2222222."});
  ClickRightsNotice();
  window_->command_row().best_move_button()->click();
  EXPECT_EQ(Shown(), QStringLiteral("\n---------------\n"));
}

TEST_F(AnalysisTest, BestMoveIsIgnoredWhileATurnRuns) {
  ClickRightsNotice();
  // The button is clicked while the king waits to reply.
  QString during;
  clock_.on_wait = [&](std::chrono::microseconds) {
    window_->command_row().best_move_button()->click();
    during = Shown();
  };
  ClickSquare(3, 4);
  clock_.on_wait = nullptr;
  EXPECT_EQ(during, QString());
  EXPECT_EQ(Blocks(Shown()), 1) << "only the king's own rating, after the wait";
}

// Closing the window with its close box unloads it but leaves the switch on: the next click
// switches off, and only the one after opens the window again.
TEST_F(AnalysisTest, CloseBoxUnloadsButLeavesTheSwitch) {
  ClickRightsNotice();
  window_->command_row().best_move_button()->click();
  window_->evaluation_window()->close();
  EXPECT_EQ(window_->evaluation_window(), nullptr);
  EXPECT_TRUE(window_->analysis_shown());
  EXPECT_TRUE(window_->command_row().best_move_button()->isVisible());
  EXPECT_TRUE(game_->evaluation().text().empty()) << "the text was discarded";

  ClickRightsNotice();
  EXPECT_EQ(window_->evaluation_window(), nullptr);
  EXPECT_FALSE(window_->command_row().best_move_button()->isVisible());
  ClickRightsNotice();
  ASSERT_NE(window_->evaluation_window(), nullptr);
  EXPECT_TRUE(window_->evaluation_window()->isVisible());
  EXPECT_EQ(Shown(), QString());
}

}  // namespace
}  // namespace pikarin

namespace pikarin {
namespace {

// Where the evaluation window opens beside a main window of 605x605, by the room the screen
// leaves on either side.
TEST(EvaluationWindowPlace, BesideTheMainWindowWhereTheScreenHasRoom) {
  const QSize outer = EvaluationWindow::kOuterSize;
  struct Case {
    const char* screen;
    QRect area;
    QRect main;
    QPoint place;
  };
  const Case cases[] = {
      // Room on the right: there, level with the main window's top.
      {"1280x1024, centred", QRect(0, 0, 1280, 1024), QRect(337, 209, 605, 605), QPoint(942, 209)},
      // Just room on the right.
      {"1024x768, centred", QRect(0, 0, 1024, 768), QRect(209, 81, 605, 605), QPoint(814, 81)},
      // Moved to the right edge: on the left.
      {"1280x1024, at the right", QRect(0, 0, 1280, 1024), QRect(675, 100, 605, 605),
       QPoint(466, 100)},
      // Room on neither side: against the right edge, over the main window's right part.
      {"800x700, centred", QRect(0, 0, 800, 700), QRect(97, 47, 605, 605), QPoint(591, 47)},
      // A panel on the left and a main window low on the screen: kept on the screen.
      {"a panel, low", QRect(48, 0, 1232, 1024), QRect(100, 700, 605, 605), QPoint(705, 520)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(EvaluationWindow::PlaceBeside(c.main, outer, c.area), c.place);
  }
}

}  // namespace
}  // namespace pikarin
