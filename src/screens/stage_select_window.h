#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "board/types.h"
#include "screens/wait_window.h"
#include "story/story.h"

namespace pikarin {

// Form7, the hidden stage select: a number typed into Text1 becomes the story step that the
// next click on the caption runs. Opened modally from the dot on the story screen; a new one
// each time, so the field starts at "1".
class Form7 : public SizableDialog {
 public:
  explicit Form7(Story& story, QWidget* parent = nullptr);

  // Click of Command1: a whole number from -32768 to 32767 (spaces around it allowed) goes to
  // Mes and the window closes; anything else beeps, selects the field's text and stays.
  void Command1Click();

  QLineEdit* text1() const { return text1_; }
  QPushButton* command1() const { return command1_; }

  // The step a text asks for, when it is such a number.
  static std::optional<Int> StepOf(const QString& text);

 private:
  Story& story_;
  QLineEdit* text1_;
  QPushButton* command1_;
};

}  // namespace pikarin
