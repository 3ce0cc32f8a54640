#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "board/board_text.h"
#include "game_fixture.h"
#include "opponents/look_ahead_opponent.h"

namespace pikarin {
namespace {

// A match against the first opponent, with no wait before its replies.
class MatchTest : public GameTest {
 protected:
  MatchTest() {
    RunStep(8);
    game_->ChooseWait(WaitSetting::Fast);
    sounds_.Clear();
    clock_.Clear();
  }
  std::string Position() const { return PositionText(game_->Position()); }
  QString TurnLine() const { return window_->board_panel().turn_line()->text(); }
};

TEST_F(MatchTest, IllegalClicksChangeNothing) {
  const std::string before = Position();
  ClickSquare(4, 4);  // occupied
  ClickSquare(1, 1);  // empty, turns nothing
  EXPECT_EQ(Position(), before);
  EXPECT_EQ(window_->board_panel().piece_count(Side::Hero)->text(), QStringLiteral("2"));
  EXPECT_FALSE(game_->TurnRunning());
  EXPECT_TRUE(sounds_.entries().empty());
  EXPECT_EQ(TurnLine(), QStringLiteral("ぴかりん思考中・・・"));
  EXPECT_EQ(window_->board_panel().turn_picture()->picture(), Picture("piece_hero.svg"));
}

// The move and the reply on screen: the counts follow, the turn line is the player's again.
TEST_F(MatchTest, LegalClickShowsTheCountsAndGivesTheTurnLineBack) {
  ClickSquare(3, 4);
  EXPECT_EQ(window_->board_panel().piece_count(Side::Hero)->text(), QStringLiteral("3"));
  EXPECT_EQ(window_->board_panel().piece_count(Side::Opponent)->text(), QStringLiteral("3"));
  for (const Square square : {Square{3, 4}, Square{4, 4}, Square{5, 3}}) {
    EXPECT_TRUE(window_->board_panel()
                    .piece_image(PieceIndex(square.x, square.y))
                    ->isVisibleTo(window_->client()))
        << square.x << "," << square.y;
  }
  EXPECT_EQ(TurnLine(), QStringLiteral("ぴかりん思考中・・・"));
  EXPECT_EQ(window_->board_panel().turn_picture()->picture(), Picture("piece_hero.svg"));
}

TEST_F(MatchTest, ThinkingLineNamesTheOpponentDuringTheWait) {
  game_->ChooseWait(WaitSetting::Normal);
  // Watch the turn line from inside the turn's yields.
  std::vector<QString> lines;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const QString line =
        window_->board_panel().turn_line()->text() + " / " +
        QString::fromStdString(window_->board_panel().turn_picture()->picture().file());
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  });
  watch.start();
  ClickSquare(3, 4);
  watch.stop();
  EXPECT_NE(std::ranges::find(lines, QStringLiteral("カビ隊長思考中・・・ / piece_captain.svg")),
            lines.end());
  EXPECT_EQ(TurnLine(), QStringLiteral("ぴかりん思考中・・・"));
  EXPECT_EQ(window_->board_panel().turn_picture()->picture(), Picture("piece_hero.svg"));
}

// The computer has no move after the player's: the pass notice came into view and went, and the
// turn line stayed the player's.
TEST_F(MatchTest, OpponentPassesAndThePassNoticeComesAndGoes) {
  SetPosition({"...2....", "...2..21", "2.....2.", ".2...2..", "......2.", ".222....", "...2.2..",
               "2...21.2"});
  ClickSquare(4, 8);
  EXPECT_FALSE(window_->board_panel().pass_picture()->isVisible());
  EXPECT_EQ(window_->board_panel().pass_picture()->pos(), QPoint(200, 256));
  EXPECT_EQ(game_->ToMove(), Side::Hero);
  EXPECT_EQ(TurnLine(), QStringLiteral("ぴかりん思考中・・・"));
  EXPECT_TRUE(InMatch());
}

struct EndCase {
  const char* name;
  std::vector<std::string_view> rows;
  int x, y;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class MatchEnd : public MatchTest, public ::testing::WithParamInterface<EndCase> {};

// Neither side can move after the player's move (the rules' side is the game's, tested there):
// the win picture rose into view and went, and the story screen is back with the next caption
// over the board reset.
TEST_P(MatchEnd, WonOrDrawnMatchShowsTheWinPictureThenTheStory) {
  SetPosition(GetParam().rows);
  ClickSquare(GetParam().x, GetParam().y);
  EXPECT_EQ(program_ends_, 0);
  EXPECT_EQ(window_->board_panel().win_picture()->pos(), QPoint(150, 150));
  EXPECT_FALSE(window_->board_panel().win_picture()->isVisible());
  EXPECT_FALSE(InMatch());
  EXPECT_EQ(window_->story_panel().caption()->text().remove(QLatin1Char('\n')),
            QStringLiteral("各地のカビ軍団を撃破したぴかりん！"));
  EXPECT_EQ(window_->board_panel().piece_count(Side::Hero)->text(), QStringLiteral("2"));
  EXPECT_EQ(window_->board_panel().piece_count(Side::Opponent)->text(), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Ends, MatchEnd,
                         ::testing::Values(EndCase{"win_with_empty_squares",
                                                   {"22...2..", "........", ".2....1.", ".2......",
                                                    ".....12.", "........", "11......", "..1....."},
                                                   8,
                                                   5},
                                           EndCase{"draw_is_a_win",
                                                   {".....22.", "..2..2..", "......2.", "1.111..2",
                                                    "..2.....", "1......1", ".....2..", ".......2"},
                                                   2,
                                                   6}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct TrackCase {
  int pixel;
  int square;
};

TEST_F(MatchTest, CursorFollowsTheMouseFromSquareToSquare) {
  // 1740 twips = 116 pixels begins column 1; 116 + 8 * 46 = 484 begins column 9.
  for (const TrackCase& c : {TrackCase{115, 0}, TrackCase{116, 1}, TrackCase{161, 1},
                             TrackCase{162, 2}, TrackCase{483, 8}, TrackCase{484, 9}}) {
    MoveMouse(window_->board_panel().board_image(), {c.pixel, 300});
    const bool on = c.square >= 1 && c.square <= 8;
    const std::optional<Square> cursor = game_->match().Cursor();
    EXPECT_EQ(cursor.has_value(), on) << c.pixel;
    if (on && cursor) {
      EXPECT_EQ(cursor->x, c.square) << c.pixel;
    }
    EXPECT_EQ(window_->board_panel().cursor()->isVisibleTo(window_->client()), on) << c.pixel;
  }
  MoveMouse(window_->board_panel().board_image(), SquareCentre(3, 5));
  EXPECT_EQ(window_->board_panel().cursor()->geometry(), QRect(117 + 46 * 2, 118 + 46 * 4, 45, 45));
  // While a turn runs the cursor stays where it is: here while the reply to (3, 4) waits.
  std::optional<Square> during;
  clock_.on_wait = [&](std::chrono::microseconds) {
    MoveMouse(window_->board_panel().board_image(), SquareCentre(6, 6));
    during = game_->match().Cursor();
  };
  ClickSquare(3, 4);
  clock_.on_wait = nullptr;
  EXPECT_EQ(during, (Square{3, 4}));
}

TEST_F(MatchTest, HintShowsTheLegalSquaresWhileTheRightButtonIsHeld) {
  MoveMouse(window_->board_panel().board_image(), SquareCentre(3, 4));
  Press(window_->board_panel().cursor(), {20, 20}, Qt::RightButton);
  std::vector<int> shown;
  for (int piece = 0; piece < 64; ++piece) {
    if (window_->board_panel().piece_image(piece)->isVisibleTo(window_->client()) &&
        window_->board_panel().piece_image(piece)->picture() == Picture("hint_disc.svg")) {
      shown.push_back(piece);
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{PieceIndex(4, 3), PieceIndex(3, 4), PieceIndex(6, 5),
                                     PieceIndex(5, 6)}));
  Release(window_->board_panel().cursor(), {20, 20}, Qt::RightButton);
  int visible = 0;
  for (int piece = 0; piece < 64; ++piece)
    visible += window_->board_panel().piece_image(piece)->isVisibleTo(window_->client());
  EXPECT_EQ(visible, 4);
  EXPECT_EQ(Position(),
            "........\n........\n........\n...21...\n...12...\n........\n........\n........\n");
}

// The button comes up after moves were played, on squares the hint showed as empty: pieces
// stay on screen.
TEST_F(MatchTest, ReleasingTheHintNeverHidesAPiece) {
  MoveMouse(window_->board_panel().board_image(), SquareCentre(3, 4));
  Press(window_->board_panel().cursor(), {20, 20}, Qt::RightButton);
  ClickSquare(3, 4);
  ASSERT_EQ(game_->Position()(5, 3), SquareHolds::Opponent)
      << "the reply took a square the hint showed";
  Release(window_->board_panel().cursor(), {20, 20}, Qt::RightButton);
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if (game_->Position()(x, y) == SquareHolds::Nothing) continue;
      EXPECT_TRUE(
          window_->board_panel().piece_image(PieceIndex(x, y))->isVisibleTo(window_->client()))
          << x << "," << y;
    }
  }
}

// The position changes while the button is held (a move and its reply): every disc still goes
// when it comes up, also where the side to move can no longer play.
TEST_F(MatchTest, ReleasingTheHintHidesEveryDisc) {
  MoveMouse(window_->board_panel().board_image(), SquareCentre(3, 4));
  Press(window_->board_panel().cursor(), {20, 20}, Qt::RightButton);
  ClickSquare(3, 4);
  Release(window_->board_panel().cursor(), {20, 20}, Qt::RightButton);
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      EXPECT_EQ(
          window_->board_panel().piece_image(PieceIndex(x, y))->isVisibleTo(window_->client()),
          game_->Position()(x, y) != SquareHolds::Nothing)
          << x << "," << y;
    }
  }
}

// Clicks that arrive while the move is being animated are not new moves.
TEST_F(MatchTest, ClicksDuringATurnArePassedOver) {
  MoveMouse(window_->board_panel().board_image(), SquareCentre(3, 4));
  for (int extra = 0; extra < 3; ++extra) {
    QApplication::postEvent(
        window_->board_panel().cursor(),
        new QMouseEvent(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier));
  }
  ClickSquare(3, 4);
  EXPECT_EQ(sounds_.With("wave:"), (std::vector<std::string>{"wave:tou.wav", "wave:sd(2).dat"}));
  EXPECT_EQ(window_->board_panel().piece_count(Side::Hero)->text(), QStringLiteral("3"));
  EXPECT_EQ(window_->board_panel().piece_count(Side::Opponent)->text(), QStringLiteral("3"));
}

// The whole first match by clicks, the hero playing the final opponent's choice each turn,
// until the story goes on by itself.
TEST_F(MatchTest, AWholeMatchByClicksLeadsToTheNextStep) {
  int moves = 0;
  while (InMatch() && moves < 64) {
    const pikarin::Position& position = game_->Position();
    ASSERT_FALSE(LegalMoves(position, Side::Hero).empty()) << PositionText(position);
    const Square square = LookAheadOpponent().Choose(position, Side::Hero).square;
    ClickSquare(square.x, square.y);
    ++moves;
  }
  EXPECT_FALSE(InMatch());
  EXPECT_EQ(program_ends_, 0) << "the hero lost";
  EXPECT_EQ(game_->StoryStep(), 10);
  EXPECT_EQ(window_->story_panel().shown_story_picture(), StoryPicture::HeroBeatenMoulds);
}

}  // namespace
}  // namespace pikarin
