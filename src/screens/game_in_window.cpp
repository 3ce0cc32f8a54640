/*
 * Builds the main window, then the game drawing on its screens, loads the game onto the window and
 * shows it.
 */
#include "screens/game_in_window.h"

namespace pikarin {

GameInWindow::GameInWindow(Desktop desktop)
    : window_(std::make_unique<MainWindow>(desktop)),
      game_(std::make_unique<Game>(window_->screens(), desktop.host, desktop.sound)) {
  window_->Load(*game_);
  window_->show();
}

GameInWindow::~GameInWindow() {
  // Reset by hand, since members would otherwise be destroyed in reverse order, freeing game_
  // before window_.
  window_.reset();
  game_.reset();
}

}  // namespace pikarin
