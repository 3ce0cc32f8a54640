#include "platform/message_box.h"

#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace pikarin::platform {
namespace {

const QString kGameTitle = QStringLiteral("ぴかりん大冒険");

// Drives the real dialog: polls for the modal box, records what it shows and clicks a button.
struct SeenBox {
  QString title;
  QString text;
  // Starts as Information, not NoIcon, so a NoIcon check passes only if a box was really seen and
  // read.
  QMessageBox::Icon icon = QMessageBox::Information;
  QStringList buttons;
};

SeenBox ShowAndClick(const std::function<void()>& show, const QString& button_to_click) {
  SeenBox seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Until the box is up, each tick returns and tries again 10 ms later.
    if (box == nullptr) return;
    // Stopped first so later ticks cannot act on this box again.
    poll.stop();
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    QAbstractButton* target = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      seen.buttons << button->text();
      if (button->text() == button_to_click) target = button;
    }
    if (target != nullptr) {
      target->click();
    } else {
      // No label matched, as with an empty name: the box is rejected, like closing it without
      // choosing.
      box->reject();
    }
  });
  // Must start before show(), which returns only once the box has closed.
  poll.start();
  show();
  return seen;
}

TEST(RealMessageBoxTest, YesNoBoxShowsJapaneseButtonsAndReturnsTheClickedOne) {
  struct Case {
    const char* click;
    MessageAnswer expected;
  };
  for (const Case& c : {Case{"はい", MessageAnswer::Yes}, Case{"いいえ", MessageAnswer::No}}) {
    MessageAnswer answer = MessageAnswer::Ok;
    const SeenBox seen = ShowAndClick(
        [&] { answer = ShowMessageBox(QStringLiteral("終了しますか?"), MessageButtons::YesNo); },
        QString::fromUtf8(c.click));
    EXPECT_EQ(answer, c.expected) << c.click;
    EXPECT_EQ(seen.title, kGameTitle);
    EXPECT_EQ(seen.text, QStringLiteral("終了しますか?"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons.size(), 2);
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("はい")));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("いいえ")));
  }
}

TEST(RealMessageBoxTest, ClosingAYesNoBoxWithoutChoosingIsNo) {
  // Starts as Yes so that only the box's own answer can make it No.
  MessageAnswer answer = MessageAnswer::Yes;
  ShowAndClick([&] { answer = ShowMessageBox(QStringLiteral("?"), MessageButtons::YesNo); },
               QString());
  EXPECT_EQ(answer, MessageAnswer::No);
}

// Return presses the button the keyboard starts on: はい unless the question starts on いいえ,
// as it does when asked from the keys.
TEST(RealMessageBoxTest, ReturnAnswersTheButtonTheBoxStartsOn) {
  for (const FirstAnswer first : {FirstAnswer::Yes, FirstAnswer::No}) {
    MessageAnswer answer = MessageAnswer::Ok;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      poll.stop();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      // The focused widget is the button the box starts on, so Return presses it.
      QApplication::sendEvent(
          QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box, &press);
    });
    poll.start();
    answer =
        DesktopDialogs().Show(QStringLiteral("終了しますか?"), MessageButtons::YesNo, {}, first);
    EXPECT_EQ(answer, first == FirstAnswer::Yes ? MessageAnswer::Yes : MessageAnswer::No);
  }
}

TEST(RealMessageBoxTest, OkBoxBreaksLinesAtCarriageReturnsAndKeepsAGivenTitle) {
  const SeenBox seen = ShowAndClick(
      [] { DesktopDialogs().Tell(QStringLiteral("一行目\r二行目"), QStringLiteral("題")); },
      QStringLiteral("OK"));
  EXPECT_EQ(seen.title, QStringLiteral("題"));
  // The carriage return given to Tell is shown as a line break.
  EXPECT_EQ(seen.text, QStringLiteral("一行目\n二行目"));
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

}  // namespace
}  // namespace pikarin::platform
