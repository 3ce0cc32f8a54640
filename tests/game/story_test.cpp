// The story on fakes: what each kind of step asks of the screen, the host and the sound.
#include <gtest/gtest.h>

#include <tuple>

#include "fake_game.h"

namespace pikarin {
namespace {

class StorySteps : public ::testing::Test {
 protected:
  // Everything step n did, in order.
  std::vector<std::string> Run(int n) {
    fake_.ClearLog();
    fake_.RunStep(n);
    return fake_.log;
  }

  FakeGame fake_;
  Story& story_ = fake_.game.story();
};

// The flash picture stays for one yield, which draws it, with the thunder.
TEST_F(StorySteps, FlashShowsTheLightningForOneYieldWithThunder) {
  EXPECT_EQ(Run(0),
            (std::vector<std::string>{
                "picture:CastleNight", "caption:ここはすべてのカビをつかさどるカビ大王の居城・・・",
                "picture:CastleLightning", "effect:kaminari.wav", "yield", "picture:CastleNight"}));
  EXPECT_EQ(Run(3),
            (std::vector<std::string>{"caption:世界はカビ大王のものとなったと思われたそのとき･･･",
                                      "picture:CastleLightning", "effect:kaminari.wav", "yield",
                                      "picture:CastleNight"}));
  EXPECT_EQ(Run(21), (std::vector<std::string>{
                         "caption:運命のいたずらにより、実の兄との悲しい結末を向かえたぴかりん",
                         "picture:BrotherRainLightning", "effect:kaminari.wav", "yield",
                         "picture:GraveGreySky"}));
}

// A match set-up: story screen away, pictures copied before the board is reset with the new
// name, music, then the fight picture growing from its corner, 100 ms a step, with its sound.
TEST_F(StorySteps, MatchSetUpInItsOrderWithTheFightPicture) {
  fake_.view.log.clear();
  std::vector<std::string> seen;
  for (const std::string& entry : Run(23)) {
    if (entry != "yield") seen.push_back(entry);
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "caption:off", "screen:off",    "size",      "pictures:4", "music:load:hajou.mid",
                "music:play",  "music:loop:-1", "fight:dot", "fight:on",   "fight:1/5",
                "sleep:100",   "fight:1/4",     "sleep:100", "fight:1/3",  "sleep:100",
                "fight:1/2",   "sleep:100",     "fight:1/1", "sleep:100",  "effect:fight.wav",
                "sleep:1000",  "fight:off"}));
  EXPECT_EQ(fake_.view.opponent_name, "カビ大王") << "the board was reset with the new name";
  EXPECT_EQ(fake_.game.settings().stage, 4);
  EXPECT_EQ(fake_.game.OpponentName(), "カビ大王");
  EXPECT_FALSE(fake_.game.MatchDecided());
  EXPECT_EQ(PositionText(fake_.game.Position()),
            "........\n........\n........\n...21...\n...12...\n........\n........\n........\n");
}

TEST_F(StorySteps, FirstThreeMatchesPlayWhateverPieceIsLoaded) {
  for (const auto& [step, stage, name] :
       {std::tuple{8, 1, "カビ隊長"}, std::tuple{12, 2, "カビ男爵"},
        std::tuple{17, 3, "謎の刺客"}}) {
    Run(step);
    EXPECT_EQ(fake_.game.settings().stage, stage);
    EXPECT_EQ(fake_.game.OpponentName(), name);
    EXPECT_EQ(fake_.With("music:"), (std::vector<std::string>{"music:play", "music:loop:-1"}))
        << step;
  }
}

TEST_F(StorySteps, AfterMatchStepsShowTheStoryAgainAndTheEndingStartsItsMusic) {
  EXPECT_EQ(Run(9),
            (std::vector<std::string>{"screen:on", "caption:各地のカビ軍団を撃破したぴかりん！",
                                      "caption:on", "picture:HeroBeatenMoulds"}));
  EXPECT_EQ(Run(24), (std::vector<std::string>{"music:load:daremo.mid", "music:play",
                                               "music:loop:-1", "screen:on", "caption:・・・",
                                               "caption:on", "picture:WorldSaved"}));
}

TEST_F(StorySteps, StepNumbersOutsideTheStoryOnlyCountUp) {
  story_.story_step = -3;
  fake_.ClearLog();
  for (int click = 0; click < 3; ++click) story_.Advance();
  EXPECT_TRUE(fake_.log.empty());
  story_.Advance();
  EXPECT_EQ(fake_.log.front(), "picture:CastleNight") << "the fourth click runs step 0";
  EXPECT_EQ(story_.story_step, 1);

  story_.story_step = 40;
  fake_.ClearLog();
  for (int click = 0; click < 5; ++click) story_.Advance();
  EXPECT_TRUE(fake_.log.empty());
  EXPECT_EQ(story_.story_step, 45);

  // The last number the counter can hold does not wrap round to a negative step.
  story_.story_step = 32767;
  story_.Advance();
  EXPECT_EQ(story_.story_step, 32767);
  EXPECT_TRUE(fake_.log.empty());
}

TEST_F(StorySteps, LastStepEndsTheProgram) {
  Run(35);
  EXPECT_EQ(fake_.host.ends, 0);
  EXPECT_EQ(Run(36), (std::vector<std::string>{"end"}));
}

TEST_F(StorySteps, CaptionPointerBobsBetweenItsTwoPictures) {
  fake_.ClearLog();
  for (int tick = 0; tick < 4; ++tick) story_.CaptionPointerTick();
  EXPECT_EQ(fake_.log,
            (std::vector<std::string>{"pointer:0", "pointer:1", "pointer:0", "pointer:1"}));
}

}  // namespace
}  // namespace pikarin
