// The whole story on fakes, from the first click to the program's end: every caption and
// picture of the step table, the four matches set up and won, the music of each phase.
#include <gtest/gtest.h>

#include "fake_game.h"

namespace pikarin {
namespace {

// A position whose next move, (8, 5), ends the match won with squares still empty.
constexpr std::string_view kWinningEnd =
    "22...2..\n........\n.2....1.\n.2......\n.....12.\n........\n11......\n..1.....\n";

TEST(WholeStory, FromTheFirstClickToTheEnd) {
  FakeGame fake;
  Story& story = fake.game.story();
  StoryPicture resting = StoryPicture::CastleNight;  // the prologue's
  int matches = 0;
  while (fake.host.ends == 0) {
    const int step = story.story_step;
    ASSERT_LE(step, Story::kLastStep);
    if (fake.story_screen.story_screen_visible) {
      story.Advance();  // a click on the caption
    } else {
      // In a match: the hero plays the move that ends it, and the story goes on by itself.
      ++matches;
      EXPECT_EQ(fake.game.settings().stage, matches);
      fake.SetPosition(kWinningEnd);
      fake.Click(8, 5);
      ASSERT_TRUE(fake.story_screen.story_screen_visible) << "match " << matches;
    }
    // The step that just ran, whether a click or the end of a match ran it.
    const int ran = story.story_step - 1;
    if (!StepCaption(ran).empty()) {
      EXPECT_EQ(fake.story_screen.caption, StepCaption(ran)) << "step " << ran;
      if (StepPicture(ran) != StoryPicture::None) resting = StepPicture(ran);
      EXPECT_EQ(fake.story_screen.picture, resting) << "step " << ran;
    }
  }
  EXPECT_EQ(matches, 4);
  EXPECT_EQ(story.story_step, Story::kLastStep + 1);
  EXPECT_EQ(fake.log.back(), "end");
  EXPECT_EQ(fake.With("music:"),
            (std::vector<std::string>{
                "music:load:spain.mid",                                               // load
                "music:play", "music:loop:-1", "music:stop",                          // 1
                "music:play", "music:loop:-1", "music:stop",                          // 2
                "music:play", "music:loop:-1", "music:stop",                          // 3
                "music:load:hajou.mid", "music:play", "music:loop:-1", "music:stop",  // 4
                "music:load:daremo.mid", "music:play", "music:loop:-1"}));            // end
  EXPECT_TRUE(fake.With("gameover").empty());
}

}  // namespace
}  // namespace pikarin
