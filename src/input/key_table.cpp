/*
 * Maps Qt key codes onto game commands, and key events onto a phase. A first press is Pressed, the
 * desktop's auto-repeated presses are Repeated, and only the real release is Released.
 */
#include "input/key_table.h"

#include <QKeyEvent>

namespace pikarin::input {

// Any key not listed gives nothing, and CommandOfKeyEvent then drops its event. Letters other than
// H, W, B and S count as unlisted.
std::optional<Command> CommandOfKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return Command::Left;
    case Qt::Key_Right:
      return Command::Right;
    case Qt::Key_Up:
      return Command::Up;
    case Qt::Key_Down:
      return Command::Down;
    case Qt::Key_Home:
      return Command::Home;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return Command::Confirm;
    case Qt::Key_Escape:
      return Command::Cancel;
    case Qt::Key_H:
      return Command::Hint;
    case Qt::Key_W:
      return Command::WaitWindow;
    case Qt::Key_F1:
      return Command::AboutWindow;
    case Qt::Key_B:
      return Command::ReadBoard;
    case Qt::Key_S:
      return Command::ReadStanding;
    case Qt::Key_1:
      return Command::ChooseFast;
    case Qt::Key_2:
      return Command::ChooseNormal;
    case Qt::Key_3:
      return Command::ChooseSlow;
    default:
      return std::nullopt;
  }
}

std::optional<CommandEvent> CommandOfKeyEvent(const QKeyEvent& event) {
  const std::optional<Command> command = CommandOfKey(event.key());
  if (!command) return std::nullopt;
  if (event.type() == QEvent::KeyRelease) {
    // The desktop repeats a held key as release and press pairs; the key is still down.
    if (event.isAutoRepeat()) return std::nullopt;
    return CommandEvent{*command, Phase::Released};
  }
  // So a held key gives Pressed, then Repeated for each auto-repeat, then a single Released when
  // it is let go.
  return CommandEvent{*command, event.isAutoRepeat() ? Phase::Repeated : Phase::Pressed};
}

}  // namespace pikarin::input
