#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QSize>
#include <QTimer>

#include "game/game.h"
#include "input/commands.h"
#include "screens/controls.h"
#include "screens/sizable_dialog.h"

namespace pikarin {

// The wait setting: three labels set how long the computer pauses before each reply and close
// the window. Opened modally from the main window's "ウェイト設定".
class WaitWindow : public SizableDialog, public input::CommandTaker {
 public:
  // Centred over `main_window` when given, else on the screen.
  explicit WaitWindow(Game& game, QWidget* main_window = nullptr);

  // The keyboard is on the choice of the current setting, as when the window is opened from the
  // keyboard: its frame shows and a screen reader says it.
  void FocusCurrentChoice();
  // The same once the window has been open a moment, so that a screen reader still handling the
  // key that opened it finds no choice focused yet (see kFocusAfterOpeningMs). A command before
  // then goes from the current choice all the same.
  void FocusCurrentChoiceAfterOpening();

  QLabel* title_label() const { return title_; }
  ClickableLabel* fast_label() const { return fast_; }
  ClickableLabel* normal_label() const { return normal_; }
  ClickableLabel* slow_label() const { return slow_; }

  // The three choices choose 速, 普 and 遅; Left and Right go from one to the next, Confirm
  // chooses the one gone to.
  bool TakeCommand(input::CommandEvent event) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Choose(WaitSetting wait);

  Game& game_;
  QLabel* title_;
  ClickableLabel* fast_;
  ClickableLabel* normal_;
  ClickableLabel* slow_;
  QTimer first_focus_;
};

}  // namespace pikarin
