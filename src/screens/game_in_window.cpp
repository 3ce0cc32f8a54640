#include "screens/game_in_window.h"

namespace pikarin {

GameInWindow::GameInWindow(Host& host, Sound& sound)
    : window_(std::make_unique<MainWindow>(sound)),
      game_(std::make_unique<Game>(window_->screens(), host, sound)) {
  window_->Load(*game_);
  window_->show();
}

GameInWindow::~GameInWindow() {
  window_.reset();
  game_.reset();
}

}  // namespace pikarin
