#include <QTest>

#include "game_fixture.h"
#include "screens/game_over_window.h"

namespace pikarin {
namespace {

TEST(GameOverWindow, SpellsItOutTickByTickThenTheHeroFallsAndTheProgramEnds) {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  ScopedSoundLog sounds;
  int ends = 0;
  platform::ScopedEndHook hook([&] { ++ends; });
  Form4 form4;
  EXPECT_EQ(sounds.entries(), (std::vector<std::string>{"music:stop"})) << "music stops on load";
  EXPECT_EQ(form4.size(), QSize(312, 213));
  EXPECT_EQ(form4.caption(), QString());

  const char* const expected[] = {"G",      "GA",      "GAM",      "GAME",     "GAME",
                                  "GAME O", "GAME OV", "GAME OVE", "GAME OVER"};
  for (const char* caption : expected) {
    form4.Tick();
    EXPECT_EQ(form4.caption(), QString::fromLatin1(caption)) << "tick " << form4.ticks();
    EXPECT_EQ(form4.hero_picture(), Picture("gameover_hero_standing.svg"));
  }
  form4.Tick();
  EXPECT_EQ(form4.hero_picture(), Picture("gameover_hero_fallen.svg")) << "tick 10";
  // Neither Escape nor a close request cuts it short.
  form4.show();
  QTest::keyClick(&form4, Qt::Key_Escape);
  form4.close();
  EXPECT_TRUE(form4.isVisible());
  EXPECT_EQ(ends, 0);
  form4.Tick();
  EXPECT_EQ(ends, 1) << "tick 11";
}

}  // namespace
}  // namespace pikarin
