#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace pikarin::platform {
namespace {

ScriptedMessageBoxes* g_script = nullptr;
ScopedBeepCounter* g_beeps = nullptr;

QString ApplicationTitle() {
  return QString::fromUtf16(kApplicationTitle);
}

// The game writes line breaks as a lone carriage return; Qt's labels break on '\n' only.
QString WithLineFeeds(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

ScriptedMessageBoxes::ScriptedMessageBoxes(std::vector<MessageAnswer> answers)
    : answers_(answers.begin(), answers.end()), outer_(g_script) {
  g_script = this;
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
  g_script = outer_;
}

MessageAnswer ScriptedMessageBoxes::Answer(MessageBoxRequest request) {
  const MessageButtons buttons = request.buttons;
  requests_.push_back(std::move(request));
  if (answers_.empty()) {
    ++unanswered_;
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
  }
  const MessageAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

MessageAnswer ShowMessageBox(const QString& text, MessageButtons buttons, const QString& title,
                             QWidget* parent) {
  const QString shown_title = title.isEmpty() ? ApplicationTitle() : title;
  if (g_script != nullptr) return g_script->Answer({text, shown_title, buttons});

  if (parent == nullptr) parent = QApplication::activeWindow();
  QMessageBox box(parent);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(shown_title);
  box.setTextFormat(Qt::PlainText);
  box.setText(WithLineFeeds(text));

  if (buttons == MessageButtons::Ok) {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageAnswer::Ok;
  }
  QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
}

ScopedBeepCounter::ScopedBeepCounter() : outer_(g_beeps) {
  g_beeps = this;
}
ScopedBeepCounter::~ScopedBeepCounter() {
  g_beeps = outer_;
}

void Beep() {
  if (g_beeps != nullptr) {
    ++g_beeps->count_;
    return;
  }
  QApplication::beep();
}

}  // namespace pikarin::platform
