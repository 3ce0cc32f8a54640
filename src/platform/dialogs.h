#pragma once

#include <QString>

#include "platform/message_box.h"

namespace pikarin::platform {

// The message boxes and the beep, as the game's windows ask for them. The desktop shows real
// ones; a test answers them itself.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A modal message box and its answer (see ShowMessageBox); an empty title means the game's.
  virtual MessageAnswer Show(const QString& text, MessageButtons buttons, const QString& title = {},
                             FirstAnswer first = FirstAnswer::Yes) = 0;
  // The desktop's beep.
  virtual void Beep() = 0;

  void Tell(const QString& text, const QString& title = {}) {
    Show(text, MessageButtons::Ok, title);
  }
  bool Ask(const QString& text, const QString& title = {}, FirstAnswer first = FirstAnswer::Yes) {
    return Show(text, MessageButtons::YesNo, title, first) == MessageAnswer::Yes;
  }
};

// Qt's message boxes over the active window, and the desktop's beep.
class DesktopDialogs final : public Dialogs {
 public:
  MessageAnswer Show(const QString& text, MessageButtons buttons, const QString& title,
                     FirstAnswer first) override {
    return ShowMessageBox(text, buttons, title, nullptr, first);
  }
  void Beep() override { platform::Beep(); }
};

}  // namespace pikarin::platform
