#pragma once

#include <QDialog>
#include <QTimer>

#include "board/types.h"
#include "screens/controls.h"

namespace pikarin {

// Form4, the game-over window: spells out "GAME OVER" one letter a second, the hero falls over,
// and the program ends.
class Form4 : public QDialog {
 public:
  explicit Form4(QWidget* parent = nullptr);

  // One tick of Timer1 (every second).
  void Tick();

  Int ticks() const { return ticks_; }

 protected:
  // The window has no way to be closed: Escape or a close request must not cut the spelling
  // short and end the program early.
  void reject() override {}

 public:
  QString caption() const { return label1_->text(); }
  const Picture& hero_picture() const { return image1_->picture(); }

 private:
  Int ticks_ = 0;
  QLabel* label1_;
  ImageControl* image1_;
  ImageControl* image3_;
  QTimer timer1_;
};

}  // namespace pikarin
