#pragma once

#include <QDialog>
#include <QTimer>

#include "host/sound.h"
#include "screens/controls.h"
#include "screens/desktop.h"

namespace pikarin {

class Voice;

// The game-over window: spells out "GAME OVER" one letter a second, the hero falls over, and the
// program ends.
class GameOverWindow : public QDialog {
 public:
  // It stops the match music as it opens. A screen reader hears `words_on_opening` as it opens
  // (the match's last words and its result), then the words it spells out.
  explicit GameOverWindow(Desktop desktop, QWidget* parent = nullptr,
                          const QString& words_on_opening = {});

  // One tick of the window's timer (every second).
  void Tick();

  int ticks() const { return ticks_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The window has no way to be closed: Escape or a close request must not cut the spelling
  // short and end the program early.
  void reject() override {}

 public:
  QString caption() const { return caption_->text(); }
  const Picture& hero_picture() const { return hero_->picture(); }

 private:
  Desktop desktop_;
  int ticks_ = 0;
  QLabel* caption_;
  ImageControl* hero_;
  ImageControl* fallen_hero_;
  QTimer tick_timer_;
  Voice* voice_ = nullptr;
  QString words_on_opening_;
};

}  // namespace pikarin
