#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace pikarin::platform {
namespace {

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

MessageAnswer ShowMessageBox(const QString& text, MessageButtons buttons, const QString& title,
                             QWidget* parent, FirstAnswer first) {
  const QString shown_title = title.isEmpty() ? ApplicationTitle() : title;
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
  box.setDefaultButton(first == FirstAnswer::Yes ? yes : no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void Beep() {
  QApplication::beep();
}

}  // namespace pikarin::platform
