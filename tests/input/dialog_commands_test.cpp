// Qt's own message boxes answered by commands, as a controller gives them: the directions walk
// the buttons as they are seen, A presses the one gone to, B is the box's Escape.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

#include "input/command_delivery.h"
#include "platform/message_box.h"

namespace pikarin::input {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

// Shows a real message box and, once it is up, gives it the commands `steps` makes of it.
MessageAnswer AnswerWith(MessageButtons buttons,
                         std::function<std::vector<Command>(QMessageBox*)> steps) {
  auto* look = new QTimer(qApp);
  look->setInterval(5);
  QObject::connect(look, &QTimer::timeout, [look, steps = std::move(steps)] {
    // Commands go to the active window: the box, once the desktop has made it so.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || QApplication::activeWindow() != box) return;
    look->stop();
    look->deleteLater();
    for (Command command : steps(box)) {
      DeliverCommand({command, Phase::Pressed});
      DeliverCommand({command, Phase::Released});
    }
    // A box still open fails the test rather than waiting for ever.
    if (QApplication::activeModalWidget() == box) {
      ADD_FAILURE() << "the box is still open";
      box->done(0);
    }
  });
  look->start();
  return platform::ShowMessageBox(QStringLiteral("終了しますか?"), buttons);
}

TEST(DialogCommands, DirectionsWalkTheButtonsAndConfirmPressesTheOneGoneTo) {
  // Which side いいえ is on depends on the desktop's button order.
  auto toward_no = [](QMessageBox* box) {
    const int yes = ButtonNamed(box, QStringLiteral("はい"))->mapToGlobal(QPoint()).x();
    const int no = ButtonNamed(box, QStringLiteral("いいえ"))->mapToGlobal(QPoint()).x();
    return no > yes ? Command::Right : Command::Left;
  };
  auto away = [&](QMessageBox* box) {
    return toward_no(box) == Command::Right ? Command::Left : Command::Right;
  };
  struct Case {
    const char* name;
    std::function<std::vector<Command>(QMessageBox*)> steps;
    MessageAnswer expected;
  };
  const std::vector<Case> cases = {
      {"A at once: the default", [](QMessageBox*) { return std::vector{Command::Confirm}; },
       MessageAnswer::Yes},
      {"over to No",
       [&](QMessageBox* box) {
         return std::vector{toward_no(box), Command::Confirm};
       },
       MessageAnswer::No},
      {"over and back",
       [&](QMessageBox* box) {
         return std::vector{toward_no(box), away(box), Command::Confirm};
       },
       MessageAnswer::Yes},
      {"past the end stays on the last",
       [&](QMessageBox* box) {
         return std::vector{toward_no(box), toward_no(box), toward_no(box), Command::Confirm};
       },
       MessageAnswer::No},
      {"B", [](QMessageBox*) { return std::vector{Command::Cancel}; }, MessageAnswer::No},
      {"B after walking to Yes",
       [&](QMessageBox* box) {
         return std::vector{toward_no(box), away(box), Command::Cancel};
       },
       MessageAnswer::No},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerWith(MessageButtons::YesNo, c.steps), c.expected) << c.name;
  }
  EXPECT_EQ(
      AnswerWith(MessageButtons::Ok, [](QMessageBox*) { return std::vector{Command::Cancel}; }),
      MessageAnswer::Ok);
  EXPECT_EQ(AnswerWith(MessageButtons::Ok,
                       [](QMessageBox*) {
                         return std::vector{Command::Right, Command::Confirm};
                       }),
            MessageAnswer::Ok);
}

}  // namespace
}  // namespace pikarin::input
