/*
 * Drives GameOverWindow by hand with Tick calls instead of its timer. Each tick spells one more
 * letter of the caption, the tenth tick shows the fallen hero, and the eleventh counts one program
 * end, even after Escape and a close request have been sent.
 */
#include <QTest>

#include "game_fixture.h"
#include "screens/game_over_window.h"

namespace pikarin {
namespace {

TEST(GameOverWindow, SpellsItOutTickByTickThenTheHeroFallsAndTheProgramEnds) {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  TestDesktop desktop;
  const int& ends = desktop.host.ends;
  GameOverWindow game_over(desktop.desktop());
  EXPECT_EQ(desktop.sound.entries(), (std::vector<std::string>{"music:stop"}))
      << "music stops on load";
  EXPECT_EQ(game_over.size(), QSize(312, 213));
  EXPECT_EQ(game_over.caption(), QString());

  // The fifth tick is where the space falls, so the caption shown stays "GAME".
  const char* const expected[] = {"G",      "GA",      "GAM",      "GAME",     "GAME",
                                  "GAME O", "GAME OV", "GAME OVE", "GAME OVER"};
  for (const char* caption : expected) {
    game_over.Tick();
    EXPECT_EQ(game_over.caption(), QString::fromLatin1(caption)) << "tick " << game_over.ticks();
    EXPECT_EQ(game_over.hero_picture(), Picture("gameover_hero_standing.svg"));
  }
  game_over.Tick();
  EXPECT_EQ(game_over.hero_picture(), Picture("gameover_hero_fallen.svg")) << "tick 10";
  // Neither Escape nor a close request cuts it short.
  game_over.show();
  QTest::keyClick(&game_over, Qt::Key_Escape);
  game_over.close();
  EXPECT_TRUE(game_over.isVisible());
  EXPECT_EQ(ends, 0);
  game_over.Tick();
  EXPECT_EQ(ends, 1) << "tick 11";
}

}  // namespace
}  // namespace pikarin
