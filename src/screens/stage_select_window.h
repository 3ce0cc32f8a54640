#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "game/game.h"
#include "platform/dialogs.h"
#include "screens/wait_window.h"

namespace pikarin {

// The hidden stage select: a number typed into its field becomes the story step that the
// next click on the caption runs. Opened modally from the dot on the story screen; a new one
// each time, so the field starts at "1".
class StageSelectWindow : public SizableDialog {
 public:
  StageSelectWindow(Game& game, platform::Dialogs& dialogs, QWidget* parent = nullptr);

  // Its OK button: a whole number from -32768 to 32767 (spaces around it allowed) goes to
  // the story step and the window closes; anything else beeps, selects the field's text and stays.
  void Confirm();

  QLineEdit* step_field() const { return step_field_; }
  QPushButton* ok_button() const { return ok_button_; }

  // The step a text asks for, when it is such a number.
  static std::optional<int> StepOf(const QString& text);

 private:
  Game& game_;
  platform::Dialogs& dialogs_;
  QLineEdit* step_field_;
  QPushButton* ok_button_;
};

}  // namespace pikarin
