// Matches on fakes: the turn loop, passes, the ends of a match, all in milliseconds.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fake_game.h"
#include "opponents/look_ahead_opponent.h"

namespace pikarin {
namespace {

class Match : public ::testing::Test {
 protected:
  Match() {
    fake_.RunStep(8);
    fake_.game.ChooseWait(WaitSetting::Fast);
    fake_.ClearLog();
  }
  // The hero plays what the final opponent would play in his place.
  Square HeroChoice() {
    return LookAheadOpponent().Choose(fake_.game.Position(), Side::Hero).square;
  }
  // What the player sees and hears, in order: the log without the frames and yields, which only
  // pace it.
  std::vector<std::string> Outline() const {
    std::vector<std::string> outline;
    for (const std::string& entry : fake_.log) {
      if (entry != "frame" && entry != "yield") outline.push_back(entry);
    }
    return outline;
  }

  FakeGame fake_;
};

// The whole first match by clicks, until the story goes on by itself.
TEST_F(Match, AWholeMatchAgainstTheCaptainLeadsToTheNextStep) {
  int moves = 0;
  while (!fake_.story_screen.story_screen_visible && moves < 64) {
    const Square square = HeroChoice();
    fake_.Click(square.x, square.y);
    ++moves;
  }
  EXPECT_GE(moves, 10);
  EXPECT_EQ(fake_.With("gameover"), std::vector<std::string>{}) << "the hero lost";
  EXPECT_EQ(fake_.With("win:"), (std::vector<std::string>{"win:on", "win:off"}));
  EXPECT_EQ(fake_.game.StoryStep(), 10);
  EXPECT_EQ(fake_.story_screen.picture, StoryPicture::HeroBeatenMoulds);
  EXPECT_EQ(fake_.Position(),
            "........\n........\n........\n...21...\n...12...\n........\n........\n........\n");
}

// A legal click: the move, the thinking line, the wait of the setting, the reply, and
// the turn line back with the player.
TEST_F(Match, LegalClickPlaysTheMoveThenTheReplyAfterTheWait) {
  fake_.game.ChooseWait(WaitSetting::Normal);
  fake_.Click(3, 4);
  EXPECT_EQ(fake_.Position(),
            "........\n........\n....2...\n..112...\n...12...\n........\n........\n........\n");
  EXPECT_EQ(Outline(), (std::vector<std::string>{
                           "cursor:3,4", "effect:tou.wav", "turn:2:カビ隊長思考中・・・", "wait:普",
                           "effect:sd(2).dat", "turn:1:ぴかりん思考中・・・"}));
  EXPECT_EQ(fake_.host.frames, 4 * 48) << "two placed and two turned pieces";
  EXPECT_EQ(fake_.game.Counts(), (PieceCounts{3, 3}));
  EXPECT_FALSE(fake_.game.TurnRunning());
  EXPECT_EQ(fake_.game.ToMove(), Side::Hero);
}

// The computer cannot move after the player's move: the pass notice — half a second where it
// waits, then in view with its jingle for a second — and the player moves again; the turn line
// never left him.
TEST_F(Match, OpponentPassesAndTheHeroMovesAgain) {
  fake_.SetPosition(
      "...2....\n...2..21\n2.....2.\n.2...2..\n......2.\n.222....\n...2.2..\n2...21.2\n");
  fake_.Click(4, 8);
  EXPECT_EQ(Outline(),
            (std::vector<std::string>{"cursor:4,8", "effect:tou.wav", "pass:on", "sleep:500",
                                      "pass:seen", "effect:pass1.wav", "sleep:1000", "pass:off"}));
  EXPECT_EQ(fake_.game.ToMove(), Side::Hero);
  // And he does move again.
  const std::string before = fake_.Position();
  const Square next = HeroChoice();
  fake_.Click(next.x, next.y);
  EXPECT_NE(fake_.Position(), before);
}

// The player cannot move after the computer's: the computer moves again after a second wait.
TEST_F(Match, HeroPassesAndTheOpponentMovesAgain) {
  fake_.game.ChooseWait(WaitSetting::Normal);
  fake_.SetPosition(
      ".1....2.\n.12.....\n2.....1.\n..2....2\n....22..\n2...2..1\n........\n.2..1...\n");
  fake_.Click(4, 2);
  const auto normal = WaitDuration(WaitSetting::Normal);
  EXPECT_EQ(fake_.host.waits, (std::vector<std::chrono::microseconds>{normal, normal}));
  EXPECT_EQ(fake_.With("effect:"),
            (std::vector<std::string>{"effect:tou.wav", "effect:sd(2).dat", "effect:pass1.wav",
                                      "effect:sd(2).dat"}));
  EXPECT_EQ(fake_.game.ToMove(), Side::Hero);
  EXPECT_FALSE(LegalMoves(fake_.game.Position(), Side::Hero).empty())
      << "the player can move again";
}

struct EndCase {
  const char* name;
  const char* rows;
  int x, y;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class MatchEnd : public Match, public ::testing::WithParamInterface<EndCase> {};

// Neither side can move after the player's move, squares still empty: judged on the counts,
// a draw is a win; the win picture for two seconds, the decided board for two more, the music
// stops, then the board is reset and the story goes on one step.
TEST_P(MatchEnd, WonOrDrawnMatchReturnsToTheStory) {
  fake_.SetPosition(GetParam().rows);
  fake_.Click(GetParam().x, GetParam().y);
  EXPECT_EQ(fake_.host.ends, 0);
  EXPECT_TRUE(fake_.With("gameover").empty());
  EXPECT_EQ(fake_.With("win:"), (std::vector<std::string>{"win:on", "win:off"}));
  EXPECT_EQ(fake_.host.sleeps, (std::vector<std::int32_t>{2000, 2000}));
  EXPECT_EQ(fake_.With("music:"), (std::vector<std::string>{"music:stop"}));
  EXPECT_EQ(fake_.game.StoryStep(), 10) << "step 9 ran, exactly once";
  EXPECT_TRUE(fake_.story_screen.story_screen_visible);
  EXPECT_EQ(fake_.Position(),
            "........\n........\n........\n...21...\n...12...\n........\n........\n........\n");
  EXPECT_EQ(fake_.game.Counts(), (PieceCounts{2, 2}));
  EXPECT_TRUE(fake_.game.MatchDecided());
  EXPECT_FALSE(fake_.game.TurnRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MatchEnd,
    ::testing::Values(
        EndCase{"win_with_empty_squares",
                "22...2..\n........\n.2....1.\n.2......\n.....12.\n........\n11......\n..1.....\n",
                8, 5},
        EndCase{"draw_is_a_win",
                ".....22.\n..2..2..\n......2.\n1.111..2\n..2.....\n1......1\n.....2..\n.......2\n",
                2, 6}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// With no computer side (the tools' games), each click plays the side to move, without waits.
TEST_F(Match, WithoutAnOpponentEachClickPlaysTheSideToMove) {
  fake_.game.settings().stage = 0;
  fake_.Click(3, 4);
  EXPECT_EQ(fake_.game.ToMove(), Side::Opponent);
  EXPECT_TRUE(fake_.With("effect:sd").empty());
  fake_.Click(3, 3);
  EXPECT_EQ(fake_.game.Position()(3, 3), SquareHolds::Opponent);
  EXPECT_EQ(fake_.game.ToMove(), Side::Hero);
  EXPECT_TRUE(fake_.host.waits.empty());
}

// The three settings keep the pace the game was tuned to: 0, 10 000 and 100 000 idle passes of
// 10 µs, and the pass that ends the wait.
TEST(WaitSettings, LastAsTheIdlePassesOfTheirSetting) {
  using std::chrono::microseconds;
  EXPECT_EQ(WaitDuration(WaitSetting::Fast), microseconds(10));
  EXPECT_EQ(WaitDuration(WaitSetting::Normal), microseconds(100'010));
  EXPECT_EQ(WaitDuration(WaitSetting::Slow), microseconds(1'000'010));
}

// A new wait chosen while the computer waits counts from its next reply on.
TEST_F(Match, TheWaitUnderWayKeepsItsLength) {
  fake_.game.ChooseWait(WaitSetting::Slow);
  fake_.host.on_wait = [&] { fake_.game.ChooseWait(WaitSetting::Fast); };
  fake_.Click(3, 4);
  const Square next = HeroChoice();
  fake_.Click(next.x, next.y);
  EXPECT_EQ(fake_.host.waits,
            (std::vector<std::chrono::microseconds>{WaitDuration(WaitSetting::Slow),
                                                    WaitDuration(WaitSetting::Fast)}));
}

// Once a match is decided, clicks play nothing until the story sets up the next one.
TEST_F(Match, ADecidedMatchTakesNoMoreMoves) {
  // The hero fills the last square, turning six, and wins with the board full.
  fake_.SetPosition(
      "1222222.\n11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n");
  fake_.Click(8, 1);
  ASSERT_EQ(fake_.With("win:"), (std::vector<std::string>{"win:on", "win:off"}));
  ASSERT_TRUE(fake_.game.MatchDecided());
  const std::string opening = fake_.Position();
  fake_.ClearLog();
  fake_.Click(3, 4);
  EXPECT_EQ(fake_.Position(), opening);
  EXPECT_TRUE(fake_.With("effect:").empty());

  // The story's next match takes moves again.
  fake_.RunStep(12);
  EXPECT_FALSE(fake_.game.MatchDecided());
  fake_.Click(3, 4);
  EXPECT_NE(fake_.Position(), opening);
}

// A lost match: the game-over window, which ends the program; no win picture, no story.
TEST_F(Match, LostMatchShowsGameOverAndEnds) {
  // The hero fills the last square, turning a row, and has 8 pieces against 56.
  fake_.SetPosition(
      "1222222.\n22222222\n22222222\n22222222\n22222222\n22222222\n22222222\n22222222\n");
  fake_.host.on_end = [] { throw std::runtime_error("the program ended"); };
  EXPECT_THROW(fake_.Click(8, 1), std::runtime_error);
  EXPECT_EQ(fake_.With("gameover"), (std::vector<std::string>{"gameover"}));
  EXPECT_EQ(fake_.log.back(), "end");
  EXPECT_TRUE(fake_.With("win:").empty());
  EXPECT_EQ(fake_.game.StoryStep(), 9) << "the story does not go on";
}

}  // namespace
}  // namespace pikarin
