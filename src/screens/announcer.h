#pragma once

#include <QLabel>

namespace pikarin {

// Speaks for the game: what changes on screen without the player's focus being there (a move,
// a pass, the result, the turn line, a new caption) is put here, and screen readers hear it as
// a change of a status line. It draws nothing.
class Announcer : public QLabel {
  // A status line to screen readers, not a plain label.
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);
  void Announce(const QString& text);
};

}  // namespace pikarin
