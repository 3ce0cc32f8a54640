#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "board/board_text.h"
#include "game_fixture.h"
#include "platform/fonts.h"
#include "platform/program_end.h"

namespace pikarin {
namespace {

// Each runs in a child process and must leave it through the program's own end, status 0.
[[noreturn]] void StillRunning() {
  std::fprintf(stderr, "the program did not end\n");
  std::abort();
}

// The game on the desktop with time that takes none, but the program's real end.
struct EndingGame {
  explicit EndingGame(std::vector<platform::MessageAnswer> answers = {})
      : dialogs(std::move(answers)) {
    host.on_end = [] { platform::EndProgram(); };
    platform::RegisterFontSubstitutions();
    opened = std::make_unique<GameInWindow>(Desktop{host, sound, dialogs});
  }
  QuickHost host;
  LoggedSound sound;
  ScriptedDialogs dialogs;
  std::unique_ptr<GameInWindow> opened;
  MainWindow& window() { return opened->window(); }
  Game& game() { return opened->game(); }
};

void RunLastStoryStep() {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  EndingGame desktop;
  desktop.game().JumpToStoryStep(36);
  Click(desktop.window().story_panel().caption(), {10, 10});
  StillRunning();
}

void ConfirmQuitWithYes() {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  EndingGame desktop({platform::MessageAnswer::Yes});
  desktop.window().quit_button()->click();
  StillRunning();
}

// After the player's move on (1,1) the captain replies and neither side can move again, the
// hero behind: the game-over window spells its words out over eleven seconds and ends it all.
void LoseAMatch() {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  EndingGame desktop;
  desktop.game().JumpToStoryStep(8);
  Click(desktop.window().story_panel().caption(), {10, 10});
  desktop.game().ChooseWait(WaitSetting::Fast);
  desktop.game().SetPosition(PositionFromRows({".21.....", "1.....2.", "........", "22......",
                                               "........", ".1.2.2.2", "2...2...", "......2."}));
  MoveMouse(desktop.window().board_panel().board_image(), {116 + 23, 116 + 23});
  Click(desktop.window().board_panel().cursor(), {20, 20});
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
