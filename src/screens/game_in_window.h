#pragma once

#include <memory>

#include "game/game.h"
#include "screens/desktop.h"
#include "screens/main_window.h"

namespace pikarin {

// The game in its main window, as the title's story choice opens it: the window is made first,
// since the game draws on its screens; then the game, loaded onto the window (the prologue on
// its story screen), which is shown. The program and every test that plays the game on the
// desktop open it this one way.
class GameInWindow {
 public:
  explicit GameInWindow(Desktop desktop);
  // The window goes first: while it closes it may still tell the game what the player did.
  ~GameInWindow();
  GameInWindow(const GameInWindow&) = delete;
  GameInWindow& operator=(const GameInWindow&) = delete;

  MainWindow& window() { return *window_; }
  Game& game() { return *game_; }

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<Game> game_;
};

}  // namespace pikarin
