#include "input/command_delivery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace pikarin::input {
namespace {

// The buttons a player can press, in the order they are seen: left to right, top to bottom.
std::vector<QAbstractButton*> ButtonsInSight(QDialog& dialog) {
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->isEnabled()) buttons.push_back(button);
  }
  std::ranges::stable_sort(buttons, [](QAbstractButton* a, QAbstractButton* b) {
    const QPoint at_a = a->mapToGlobal(QPoint(0, 0));
    const QPoint at_b = b->mapToGlobal(QPoint(0, 0));
    return at_a.y() != at_b.y() ? at_a.y() < at_b.y() : at_a.x() < at_b.x();
  });
  return buttons;
}

// A command on its way from a controller, as an event of its own kind: the game's pauses let
// the screen reader's queued calls through (platform::SleepAnsweringScreenReaders) and must
// hold the player's commands back as they hold keys, so a command is not a queued call.
class PostedCommand : public QEvent {
 public:
  explicit PostedCommand(CommandEvent command) : QEvent(Kind()), command_(command) {}
  static QEvent::Type Kind() {
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
  }
  CommandEvent command() const { return command_; }

 private:
  CommandEvent command_;
};

// Where posted commands arrive, and are delivered from.
class CommandPost : public QObject {
 protected:
  bool event(QEvent* event) override {
    if (event->type() != PostedCommand::Kind()) return QObject::event(event);
    DeliverCommand(static_cast<PostedCommand*>(event)->command());
    return true;
  }
};

QPushButton* DefaultButton(const std::vector<QAbstractButton*>& buttons) {
  for (QAbstractButton* button : buttons) {
    auto* push = qobject_cast<QPushButton*>(button);
    if (push != nullptr && push->isDefault()) return push;
  }
  return nullptr;
}

}  // namespace

bool TakeCommandInDialog(QDialog& dialog, CommandEvent event) {
  if (event.ends()) return false;
  const std::vector<QAbstractButton*> buttons = ButtonsInSight(dialog);
  const auto focused = std::ranges::find(buttons, dialog.focusWidget());
  switch (event.command) {
    case Command::Left:
    case Command::Right:
    case Command::Up:
    case Command::Down: {
      if (buttons.empty()) return false;
      // From the focused button, else from the default one, else from none.
      const auto from =
          focused != buttons.end() ? focused : std::ranges::find(buttons, DefaultButton(buttons));
      const int at = StepAmong(from != buttons.end()
                                   ? std::optional<int>(static_cast<int>(from - buttons.begin()))
                                   : std::nullopt,
                               StepOf(event.command), static_cast<int>(buttons.size()));
      QAbstractButton* next = buttons[static_cast<std::size_t>(at)];
      next->setFocus(Qt::TabFocusReason);
      // A push button with the focus is the one Return presses; it shows as the default.
      if (auto* push = qobject_cast<QPushButton*>(next); push != nullptr && push->autoDefault()) {
        push->setDefault(true);
      }
      return true;
    }
    case Command::Confirm:
      if (!event.starts()) return false;
      if (focused != buttons.end()) {
        (*focused)->click();
        return true;
      }
      if (QPushButton* fallback = DefaultButton(buttons)) {
        fallback->click();
        return true;
      }
      return false;
    case Command::Cancel:
      if (!event.starts()) return false;
      if (auto* box = qobject_cast<QMessageBox*>(&dialog); box != nullptr && box->escapeButton()) {
        box->escapeButton()->click();
      } else {
        dialog.reject();
      }
      return true;
    default:
      return false;
  }
}

void DeliverCommand(CommandEvent event) {
  if (QGuiApplication::applicationState() != Qt::ApplicationActive) return;
  QWidget* target = QApplication::activeModalWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  // Between a modal window closing and the desktop activating the one below, none is active:
  // the command goes to the game's window in sight.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (target != nullptr) break;
    if (window->isVisible() && dynamic_cast<CommandTaker*>(window) != nullptr) target = window;
  }
  if (target == nullptr) return;
  // What a window of the game leaves, its dialog's buttons may take, as with keys.
  if (auto* taker = dynamic_cast<CommandTaker*>(target);
      taker != nullptr && taker->TakeCommand(event)) {
    return;
  }
  if (auto* dialog = qobject_cast<QDialog*>(target)) TakeCommandInDialog(*dialog, event);
}

void PostCommand(CommandEvent event) {
  // Made with the first command and kept for the program's life, on the thread of the events.
  static auto* const post = new CommandPost;
  QCoreApplication::postEvent(post, new PostedCommand(event));
}

}  // namespace pikarin::input
