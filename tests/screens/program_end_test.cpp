#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "board/board_text.h"
#include "game_fixture.h"
#include "support/desktop_game.h"

namespace pikarin {
namespace {

// Each runs in a child process and must leave it through the program's own end, status 0.
[[noreturn]] void StillRunning() {
  std::fprintf(stderr, "the program did not end\n");
  std::abort();
}

void RunLastStoryStep() {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  platform::TestClock clock;
  DesktopGame desktop;
  desktop.game.story().story_step = 36;
  Click(desktop.window.caption(), {10, 10});
  StillRunning();
}

void ConfirmQuitWithYes() {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  platform::ScriptedMessageBoxes boxes({platform::MessageAnswer::Yes});
  platform::ScopedBeepCounter beeps;
  DesktopGame desktop;
  desktop.window.quit_button()->click();
  StillRunning();
}

// After the player's move on (1,1) the captain replies and neither side can move again, the
// hero behind: the game-over window spells its words out over eleven seconds and ends it all.
void LoseAMatch() {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  platform::TestClock clock;
  DesktopGame desktop;
  desktop.game.story().story_step = 8;
  Click(desktop.window.caption(), {10, 10});
  desktop.game.settings().WaitCount = 0;
  BoardModel& board = desktop.game.board();
  board.Board = PositionFromRows({".21.....", "1.....2.", "........", "22......", "........",
                                  ".1.2.2.2", "2...2...", "......2."});
  board.Score = {12, 3, 9};
  MoveMouse(desktop.window.board_image(), {116 + 23, 116 + 23});
  Click(desktop.window.cursor(), {20, 20});
  StillRunning();
}

TEST(ProgramEnd, LastStoryStepEndsWithStatusZero) {
  EXPECT_EXIT(RunLastStoryStep(), ::testing::ExitedWithCode(0), "");
}

TEST(ProgramEnd, QuitConfirmedWithYesEndsWithStatusZero) {
  EXPECT_EXIT(ConfirmQuitWithYes(), ::testing::ExitedWithCode(0), "");
}

TEST(ProgramEnd, LostMatchEndsThroughTheGameOverWindow) {
  EXPECT_EXIT(LoseAMatch(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pikarin
