// The command row under the board, and the hidden commands beside it.
#pragma once

#include <QPushButton>
#include <functional>

#include "screens/controls.h"

namespace pikarin {

// The three commands under the board (ウェイト設定, ヘルプ参照, 終了), the rights notice beside
// them, whose click switches the evaluation tools, and the best-move button those tools show.
class CommandRow {
 public:
  // What each command does; the main window runs them.
  struct Commands {
    std::function<void()> open_wait_window;
    std::function<void()> open_about_window;
    std::function<void()> quit;
    std::function<void()> toggle_analysis;
    std::function<void()> rate_own_moves;
  };
  CommandRow(QWidget* client, Commands commands);

  // Names the commands for screen readers as the buttons they are.
  void DescribeForScreenReaders();
  // The best-move button, shown with the evaluation window.
  void ShowBestMoveButton(bool shown);

  // Controls, for the window and for tests.
  QLabel* wait_command() const { return wait_command_; }
  QLabel* help_command() const { return help_command_; }
  QLabel* quit_command() const { return quit_command_; }
  QLabel* rights_notice() const { return rights_notice_; }
  QPushButton* best_move_button() const { return best_move_button_; }

 private:
  ClickableLabel* wait_command_ = nullptr;
  ClickableLabel* help_command_ = nullptr;
  ClickableLabel* quit_command_ = nullptr;
  ClickableLabel* rights_notice_ = nullptr;
  QPushButton* best_move_button_ = nullptr;
};

}  // namespace pikarin
