#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace pikarin::platform {

// The title of every message box that has none of its own.
inline constexpr const char16_t* kApplicationTitle = u"ぴかりん大冒険";

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Shows a modal message box without an icon and waits for the answer. The buttons read
// "OK", or "はい" and "いいえ", as on a Japanese desktop; an empty title means the game's
// title. A carriage return in `text` starts a new line. `parent` defaults to the active window.
// Closing a Yes/No box without choosing counts as No.
MessageAnswer ShowMessageBox(const QString& text, MessageButtons buttons, const QString& title = {},
                             QWidget* parent = nullptr);

inline void ShowMessage(const QString& text, const QString& title = {}) {
  ShowMessageBox(text, MessageButtons::Ok, title);
}
inline bool AskYesNo(const QString& text, const QString& title = {}) {
  return ShowMessageBox(text, MessageButtons::YesNo, title) == MessageAnswer::Yes;
}

// The desktop's beep.
void Beep();

// What a test sees of a message box it answers.
struct MessageBoxRequest {
  QString text;   // as given
  QString title;  // as shown: the game's title when none was given
  MessageButtons buttons;
};

// For tests: while alive, message boxes are not shown; each one is recorded and answered from
// `answers` in order. Once the answers run out, a box gets its safe answer (OK, or No) and is
// counted in Unanswered(). Nestable; the innermost wins.
class ScriptedMessageBoxes {
 public:
  explicit ScriptedMessageBoxes(std::vector<MessageAnswer> answers = {});
  ~ScriptedMessageBoxes();
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  void Add(MessageAnswer answer) { answers_.push_back(answer); }
  const std::vector<MessageBoxRequest>& Requests() const { return requests_; }
  int Unanswered() const { return unanswered_; }

 private:
  friend MessageAnswer ShowMessageBox(const QString&, MessageButtons, const QString&, QWidget*);
  MessageAnswer Answer(MessageBoxRequest request);

  std::deque<MessageAnswer> answers_;
  std::vector<MessageBoxRequest> requests_;
  int unanswered_ = 0;
  ScriptedMessageBoxes* outer_;
};

// For tests: counts beeps instead of sounding them while alive.
class ScopedBeepCounter {
 public:
  ScopedBeepCounter();
  ~ScopedBeepCounter();
  ScopedBeepCounter(const ScopedBeepCounter&) = delete;
  ScopedBeepCounter& operator=(const ScopedBeepCounter&) = delete;
  int Count() const { return count_; }

 private:
  friend void Beep();
  int count_ = 0;
  ScopedBeepCounter* outer_;
};

}  // namespace pikarin::platform
