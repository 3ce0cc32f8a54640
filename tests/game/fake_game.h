#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board_text.h"
#include "game/game.h"
#include "support/recording_host.h"
#include "support/recording_screens.h"
#include "support/recording_sound.h"
#include "support/recording_view.h"

namespace pikarin {

// The whole game on recording fakes: no window, no audio, no time. The screens, the host and
// the sound write into one log, so a test sees what the game did in its order; the board's
// view keeps its own (it is busy with every frame of every piece).
struct FakeGame {
  FakeGame() { game.Load(); }

  // Forgets what was logged so far.
  void ClearLog() {
    log.clear();
    host.sleeps.clear();
    host.frames = host.yields = host.ends = 0;
    host.waits.clear();
  }
  // The entries of the log that start with `prefix`.
  std::vector<std::string> With(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& entry : log) {
      if (entry.starts_with(prefix)) found.push_back(entry);
    }
    return found;
  }
  // Runs story step n, as a jump there through the stage select and a click on the caption.
  void RunStep(int n) {
    game.JumpToStoryStep(n);
    game.story().Advance();
  }
  // The player points at square (x, y) and clicks.
  void Click(int x, int y) {
    game.match().PointAt(Square{x, y});
    game.match().ClickCursor();
  }
  // Puts `rows` (8 strings of '.', '1', '2', row 1 first) on the board, with their counts.
  void SetPosition(std::string_view rows);
  std::string Position() const { return PositionText(game.Position()); }

  std::vector<std::string> log;
  RecordingView view;
  RecordingHost host{log};
  RecordingSound sound{log};
  RecordingMatchScreen match_screen{log};
  RecordingStoryScreen story_screen{log};
  Game game{{view, match_screen, story_screen}, host, sound};
};

}  // namespace pikarin
