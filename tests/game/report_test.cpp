// What the game reports as it happens: the values a screen reader's words are made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "fake_game.h"

namespace pikarin {
namespace {

// Turns a square name into coordinates: the letter gives x with A as 1, and the digit gives y, so
// "C4" is {3, 4}, the square that Click(3, 4) points at. Only the first two characters are read.
Square At(const char* name) {
  return {name[0] - 'A' + 1, name[1] - '0'};
}

class Report : public ::testing::Test {
 protected:
  Report() {
    // Registered before any step runs, so the MatchStarted of step 8 is caught; each event is
    // stored with the host's frame count at that instant, which shows whether it came before or
    // after an animation.
    fake_.game.report().Listen([this](const GameEvent& event) {
      events_.push_back(event);
      frames_at_event_.push_back(fake_.host.frames);
    });
  }
  // The events reported since the last call.
  std::vector<GameEvent> Take() {
    std::vector<GameEvent> taken;
    // Swapping leaves events_ empty, so Count and events_ after a Take see only what came later.
    taken.swap(events_);
    frames_at_event_.clear();
    return taken;
  }
  template <class Event>
  int Count() const {
    // Counts the events held in one alternative of the GameEvent variant, since the last Take.
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const GameEvent& e) {
      return std::holds_alternative<Event>(e);
    }));
  }

  FakeGame fake_;
  std::vector<GameEvent> events_;
  std::vector<int> frames_at_event_;
};

TEST_F(Report, AMoveIsReportedWithWhatItTurnsBeforeItIsAnimated) {
  fake_.RunStep(8);
  EXPECT_EQ(Take(),
            std::vector<GameEvent>{(MatchStarted{"カビ隊長", At("D4"), SquareHolds::Opponent})});
  fake_.game.ChooseWait(WaitSetting::Fast);
  // Frames start from zero here, so a frame count of 0 at the first event means no piece was
  // animated yet.
  fake_.host.frames = 0;
  fake_.Click(3, 4);
  ASSERT_EQ(events_.size(), 3U);
  // C4 turns D4, leaving the hero 4 pieces to 1; the reply E3 turns E4, making it {3, 3}.
  EXPECT_EQ(events_[0], GameEvent(MovePlayed{Side::Hero, At("C4"), {{At("D4")}}, {4, 1}}));
  EXPECT_EQ(frames_at_event_[0], 0) << "said as it is played, not after the animation";
  EXPECT_EQ(events_[1], GameEvent(MovePlayed{Side::Opponent, At("E3"), {{At("E4")}}, {3, 3}}));
  EXPECT_EQ(events_[2], GameEvent(HeroToMove{}));
  EXPECT_EQ(fake_.game.LastMove(Side::Hero), At("C4"));
  EXPECT_EQ(fake_.game.LastMove(Side::Opponent), At("E3"));
}

TEST_F(Report, TheKeysCursorReportsItsSquareAndWhenTheEdgeStopsIt) {
  fake_.RunStep(8);
  Take();
  fake_.game.MoveCursorBy(1, 0);  // the first arrow shows the cursor where it starts
  fake_.game.MoveCursorBy(1, 0);
  fake_.game.MoveCursorTo(At("A1"));
  // From A1 both left and up meet the edge: the square stays and the last field is false.
  fake_.game.MoveCursorBy(-1, 0);
  fake_.game.MoveCursorBy(0, -1);
  EXPECT_EQ(Take(), (std::vector<GameEvent>{
                        CursorMoved{At("D4"), SquareHolds::Opponent, true},
                        CursorMoved{At("E4"), SquareHolds::Hero, true},
                        CursorMoved{At("A1"), SquareHolds::Nothing, true},
                        CursorMoved{At("A1"), SquareHolds::Nothing, false},
                        CursorMoved{At("A1"), SquareHolds::Nothing, false},
                    }));
}

TEST_F(Report, KeysWhileTheOpponentThinksAreAnsweredOnceATurn) {
  fake_.RunStep(8);
  fake_.game.ChooseWait(WaitSetting::Normal);
  int waits = 0;
  // Runs during each computer wait; the keys pressed there must give one OpponentStillThinking per
  // turn and move no cursor.
  fake_.host.on_wait = [&] {
    ++waits;
    fake_.game.MoveCursorBy(1, 0);
    fake_.game.ClickCursor();
    fake_.game.MoveCursorTo(At("A1"));
  };
  fake_.Click(3, 4);
  EXPECT_EQ(Count<OpponentStillThinking>(), 1);
  EXPECT_EQ(Count<CursorMoved>(), 0) << "the cursor stays while a turn runs";
  // Clears the first turn's events so the second Count sees only the next turn.
  Take();
  const Square next = LegalMoves(fake_.game.Position(), Side::Hero)[0];
  fake_.Click(next.x, next.y);
  ASSERT_EQ(waits, 2);
  EXPECT_EQ(Count<OpponentStillThinking>(), 1) << "and once again on the next turn";
}

TEST_F(Report, ASquareWhereNoMoveCanBePlayedIsRefused) {
  fake_.RunStep(8);
  Take();
  // A1 is empty but turns nothing, and D4 holds a piece: both are refused by name.
  fake_.Click(1, 1);
  fake_.Click(4, 4);  // a piece already there
  EXPECT_EQ(Take(), (std::vector<GameEvent>{MoveRefused{At("A1")}, MoveRefused{At("D4")}}));
}

TEST_F(Report, APassIsReportedAndTheTurnStaysWithTheHero) {
  fake_.RunStep(8);
  fake_.game.ChooseWait(WaitSetting::Fast);
  // Set after step 8 so the match is running; the hero's move at D8 leaves the computer no move.
  fake_.SetPosition(
      "...2....\n...2..21\n2.....2.\n.2...2..\n......2.\n.222....\n...2.2..\n2...21.2\n");
  Take();
  fake_.Click(4, 8);
  ASSERT_EQ(events_.size(), 2U);
  EXPECT_TRUE(std::holds_alternative<MovePlayed>(events_[0]));
  EXPECT_EQ(events_[1], GameEvent(Passed{Side::Opponent}));
}

// The move that ends a match is played, judged and followed by the story; never refused,
// though the board is cleared for the next match inside the same click.
TEST_F(Report, TheMoveThatEndsAMatchIsJudgedNotRefused) {
  fake_.RunStep(8);
  fake_.game.ChooseWait(WaitSetting::Fast);
  fake_.SetPosition(
      "1111111.\n11111112\n11111111\n11111111\n11111111\n11111111\n11111111\n22222222\n");
  Take();
  fake_.Click(8, 1);
  // Filling H1 turns H2 and fills the board, 56 against 8, so the match is judged at once and no
  // HeroToMove follows.
  ASSERT_EQ(events_.size(), 3U);
  EXPECT_EQ(events_[0], GameEvent(MovePlayed{Side::Hero, At("H1"), {{At("H2")}}, {56, 8}}));
  EXPECT_EQ(events_[1], GameEvent(MatchJudged{{56, 8}}));
  EXPECT_EQ(events_[2], GameEvent(StoryTold{"各地のカビ軍団を撃破したぴかりん！",
                                            StoryPicture::HeroBeatenMoulds}));
  EXPECT_EQ(fake_.game.LastMove(Side::Hero), std::nullopt) << "a new match starts afresh";
}

TEST_F(Report, EachCaptionComesWithThePictureItLeavesWhenThatIsNew) {
  // Ten steps give ten captions: steps 0 to 7, then 20 and 21.
  for (int step = 0; step <= 7; ++step) fake_.RunStep(step);
  fake_.RunStep(20);
  fake_.RunStep(21);
  const std::vector<GameEvent> told = Take();
  ASSERT_EQ(told.size(), 10U);
  const auto picture = [&](std::size_t i) { return std::get<StoryTold>(told[i]).picture; };
  EXPECT_EQ(picture(0), StoryPicture::None) << "the prologue's castle, already described";
  EXPECT_EQ(picture(3), StoryPicture::None) << "lightning over the same castle";
  EXPECT_EQ(picture(5), StoryPicture::HeroDawnHill);
  EXPECT_EQ(picture(6), StoryPicture::HeroName);
  EXPECT_EQ(picture(7), StoryPicture::None);
  EXPECT_EQ(picture(8), StoryPicture::BrotherRain);
  EXPECT_EQ(picture(9), StoryPicture::GraveGreySky) << "the picture the flash leaves";
  EXPECT_EQ(std::get<StoryTold>(told[5]).caption, "赤いマントに身を包んだその彼の名は・・・");
}

TEST_F(Report, TheHintReportsItsSquares) {
  fake_.RunStep(8);
  Take();
  fake_.game.HoldHint();
  // The four squares are the hero's legal moves in the opening position.
  EXPECT_EQ(Take(), std::vector<GameEvent>{(HintShown{{At("C4"), At("D3"), At("E6"), At("F5")}})});
}

}  // namespace
}  // namespace pikarin
