#include <QApplication>

#include "game_fixture.h"
#include "story/story.h"

namespace pikarin {
namespace {

// Every caption of the story and the picture under it, as the real window shows them, in the
// order of the story (the steps that set up a match are left out: they hide the story).
TEST_F(GameTest, ShowsEveryCaptionOverItsPicture) {
  StoryPicture resting = StoryPicture::CastleNight;
  for (int step = 0; step < Story::kLastStep; ++step) {
    const std::string_view caption = StepCaption(step);
    if (caption.empty()) continue;
    RunStep(step);
    if (StepPicture(step) != StoryPicture::None) resting = StepPicture(step);
    EXPECT_EQ(window_->story_panel().caption()->text().remove(QLatin1Char('\n')).toStdString(),
              caption);
    EXPECT_EQ(window_->story_panel().shown_story_picture(), resting) << "step " << step;
    EXPECT_TRUE(window_->story_panel().story_screen()->isVisible()) << "step " << step;
    EXPECT_EQ(game_->StoryStep(), step + 1);
  }
}

TEST_F(GameTest, MatchSetUpFromAnyStepPreparesTheWholeMatch) {
  RunStep(23);
  EXPECT_TRUE(InMatch());
  EXPECT_EQ(settings().stage, 4);
  EXPECT_EQ(window_->board_panel().opponent_name()->text(), QStringLiteral("カビ大王"));
  EXPECT_EQ(window_->board_panel().portrait(Side::Opponent)->picture(),
            Picture("portrait_king.svg"));
  EXPECT_EQ(window_->board_panel().piece_image(27)->picture(), Picture("piece_king.svg"));
  EXPECT_EQ(window_->board_panel().piece_image(28)->picture(), Picture("piece_hero.svg"));
  EXPECT_EQ(window_->board_panel().piece_count(Side::Hero)->text(), QStringLiteral("2"));
  EXPECT_FALSE(window_->story_panel().fight_picture()->isVisible());
  EXPECT_EQ(sounds_.With("music:"),
            (std::vector<std::string>{"music:load:spain.mid", "music:load:hajou.mid", "music:play",
                                      "music:loop:-1"}));

  // After the ending music was loaded, a jump back to the first match plays that piece.
  sounds_.Clear();
  RunStep(24);
  RunStep(8);
  EXPECT_EQ(sounds_.With("music:"),
            (std::vector<std::string>{"music:load:daremo.mid", "music:play", "music:loop:-1",
                                      "music:play", "music:loop:-1"}));
  EXPECT_EQ(window_->board_panel().opponent_name()->text(), QStringLiteral("カビ隊長"));
}

// The longest captions take three lines; all of them must be inside the window.
TEST_F(GameTest, LongestCaptionsShowEveryLine) {
  for (int step : {21, 22, 27, 29}) {
    RunStep(step);
    QLabel* caption = window_->story_panel().caption();
    const int needed = caption->heightForWidth(caption->width());
    const QPoint top = caption->mapTo(window_->client(), QPoint(0, 0));
    EXPECT_LE(top.y() + needed, window_->client()->height() + 2) << "step " << step;
    EXPECT_GE(caption->height(), needed) << "step " << step;
  }
}

TEST_F(GameTest, AfterMatchStepOnTheStoryScreenChangesOnlyPictureAndCaption) {
  RunStep(5);
  RunStep(13);
  EXPECT_FALSE(InMatch());
  EXPECT_EQ(window_->story_panel().shown_story_picture(), StoryPicture::VictoryOverBaron);
  EXPECT_EQ(settings().stage, 0);
  EXPECT_TRUE(sounds_.With("wave:").empty());
}

}  // namespace
}  // namespace pikarin
