#pragma once

#include <QString>

class QWidget;

namespace pikarin::platform {

// The title of every message box that has none of its own.
inline constexpr const char16_t* kApplicationTitle = u"ぴかりん大冒険";

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };
// The button of a Yes/No box that the keyboard starts on, and Return presses.
enum class FirstAnswer { Yes, No };

// Shows a modal message box without an icon and waits for the answer. The buttons read
// "OK", or "はい" and "いいえ", as on a Japanese desktop; an empty title means the game's
// title. A carriage return in `text` starts a new line. `parent` defaults to the active window.
// Closing a Yes/No box without choosing counts as No.
MessageAnswer ShowMessageBox(const QString& text, MessageButtons buttons, const QString& title = {},
                             QWidget* parent = nullptr, FirstAnswer first = FirstAnswer::Yes);

// The desktop's beep.
void Beep();

}  // namespace pikarin::platform
