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

// A walk through a box's buttons, told by where いいえ is rather than by a direction: which side
// it is on depends on the desktop's button order.
enum class Step { TowardNo, AwayFromNo, Confirm, Cancel };

Command CommandFor(Step step, QMessageBox* box) {
  const int yes = ButtonNamed(box, QStringLiteral("はい"))->mapToGlobal(QPoint()).x();
  const int no = ButtonNamed(box, QStringLiteral("いいえ"))->mapToGlobal(QPoint()).x();
  const Command toward_no = no > yes ? Command::Right : Command::Left;
  switch (step) {
    case Step::TowardNo:
      return toward_no;
    case Step::AwayFromNo:
      return toward_no == Command::Right ? Command::Left : Command::Right;
    case Step::Confirm:
      return Command::Confirm;
    case Step::Cancel:
      return Command::Cancel;
  }
  return Command::Cancel;
}

TEST(DialogCommands, DirectionsWalkTheButtonsAndConfirmPressesTheOneGoneTo) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    MessageAnswer expected;
  };
  const std::vector<Case> cases = {
      {"A at once: the default", {Step::Confirm}, MessageAnswer::Yes},
      {"over to No", {Step::TowardNo, Step::Confirm}, MessageAnswer::No},
      {"over and back", {Step::TowardNo, Step::AwayFromNo, Step::Confirm}, MessageAnswer::Yes},
      {"past the end stays on the last",
       {Step::TowardNo, Step::TowardNo, Step::TowardNo, Step::Confirm},
       MessageAnswer::No},
      {"B", {Step::Cancel}, MessageAnswer::No},
      {"B after walking to Yes",
       {Step::TowardNo, Step::AwayFromNo, Step::Cancel},
       MessageAnswer::No},
  };
  for (const Case& c : cases) {
    const auto commands = [&c](QMessageBox* box) {
      std::vector<Command> out;
      out.reserve(c.steps.size());
      for (Step step : c.steps) out.push_back(CommandFor(step, box));
      return out;
    };
    EXPECT_EQ(AnswerWith(MessageButtons::YesNo, commands), c.expected) << c.name;
  }
  const auto cancel = [](QMessageBox*) { return std::vector{Command::Cancel}; };
  EXPECT_EQ(AnswerWith(MessageButtons::Ok, cancel), MessageAnswer::Ok);
  const auto right_then_confirm = [](QMessageBox*) {
    return std::vector{Command::Right, Command::Confirm};
  };
  EXPECT_EQ(AnswerWith(MessageButtons::Ok, right_then_confirm), MessageAnswer::Ok);
}

}  // namespace
}  // namespace pikarin::input
