/*
 * Builds a modal dialog with a title and three coloured clickable labels, one per wait setting.
 * Clicking a label, or sending the matching command, stores that setting in the game and accepts
 * the dialog. keyPressEvent turns key presses into commands for TakeCommand, and anything it
 * refuses goes to the base dialog. The labels take keyboard focus only once the keyboard is used.
 * A single-shot timer delays the first focus after opening; any command while it runs stops it and
 * focuses the current setting at once, so steps start from there.
 */
#include "screens/wait_window.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>

#include "access/accessibility.h"
#include "input/key_table.h"
#include "platform/fonts.h"

namespace pikarin {

WaitWindow::WaitWindow(Game& game, QWidget* main_window)
    : SizableDialog(main_window, QSize(4680, 1230), QColor(192, 192, 255)), game_(game) {
  QWidget* c = client();
  title_ = MakeLabel(c, QRect(Px(360), Px(120), 1, 1), QStringLiteral("ウェイトの設定"),
                     platform::GameFont(kGothic(), 14.25, {.bold = true}), Qt::black);
  title_->adjustSize();

  const QFont choice_font = platform::GameFont(kGothic(), 26.25);
  // Builds one choice at horizontal position `left`. All three share top 600 and size 1215 by 495
  // before Px, and the lefts 360, 1680 and 3000 step by 1320, leaving 105 between labels. The
  // command captures `wait` by value, so each label chooses its own setting.
  const auto choice = [&](int left, QColor background, WaitSetting wait) {
    const std::string_view name = WaitSettingName(wait);
    auto* label =
        new ClickableLabel(QString::fromUtf8(name.data(), static_cast<int>(name.size())), c);
    label->setGeometry(Px(left), Px(600), Px(1215), Px(495));
    label->setFont(choice_font);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->SetCommand([this, wait] { Choose(wait); });
    return label;
  };
  fast_ = choice(360, QColor(255, 192, 192), WaitSetting::Fast);
  normal_ = choice(1680, QColor(255, 255, 192), WaitSetting::Normal);
  slow_ = choice(3000, QColor(192, 255, 192), WaitSetting::Slow);

  InstallAccessibility();
  setAccessibleName(QStringLiteral("ウェイト設定"));
  for (ClickableLabel* label : {fast_, normal_, slow_})
    SetAccessibleRole(label, QAccessible::Button);
  fast_->setAccessibleDescription(QStringLiteral("相手はすぐに打つ（1）"));
  normal_->setAccessibleDescription(QStringLiteral("相手は少し待って打つ（2）"));
  slow_->setAccessibleDescription(QStringLiteral("相手はゆっくり打つ（3）"));

  if (main_window != nullptr) {
    CentreOn(main_window->frameGeometry());
  } else {
    CentreOnScreen();
  }
  // Started only by FocusCurrentChoiceAfterOpening; when it fires, once, the current setting's
  // choice takes focus.
  first_focus_.setSingleShot(true);
  first_focus_.setInterval(kFocusAfterOpeningMs);
  connect(&first_focus_, &QTimer::timeout, this, [this] { FocusCurrentChoice(); });
}

void WaitWindow::keyPressEvent(QKeyEvent* event) {
  // The event is consumed only when it maps to a command and TakeCommand takes it; otherwise the
  // base dialog handles the key.
  if (const auto command = input::CommandOfKeyEvent(*event); command && TakeCommand(*command)) {
    return;
  }
  SizableDialog::keyPressEvent(event);
}

bool WaitWindow::TakeCommand(input::CommandEvent event) {
  // An event for which ends() is true is refused and left to the base dialog.
  if (event.ends()) return false;
  if (first_focus_.isActive()) {
    first_focus_.stop();
    FocusCurrentChoice();
  }
  const std::array<ClickableLabel*, 3> choices = {fast_, normal_, slow_};
  switch (event.command) {
    case input::Command::ChooseFast:
      Choose(WaitSetting::Fast);
      return true;
    case input::Command::ChooseNormal:
      Choose(WaitSetting::Normal);
      return true;
    case input::Command::ChooseSlow:
      Choose(WaitSetting::Slow);
      return true;
    case input::Command::Left:
    case input::Command::Right: {
      // From the choice the keyboard is on; with none yet, from the first or the last.
      // The choices take the keyboard only once it is used: a label holding the focus from the
      // window's opening would draw its text a pixel lower.
      for (ClickableLabel* choice : choices) choice->setFocusPolicy(Qt::TabFocus);
      // `from` holds the index of the focused choice, or stays empty when none has focus;
      // StepAmong then picks the target among the three indices.
      std::optional<int> from;
      for (int i = 0; i < 3; ++i) {
        if (choices[static_cast<std::size_t>(i)]->has_keyboard_focus()) from = i;
      }
      const int to = input::StepAmong(from, input::StepOf(event.command), 3);
      choices[static_cast<std::size_t>(to)]->TakeKeyboardFocus();
      return true;
    }
    case input::Command::Confirm:
      // (A key reaches the choice it is on first, which takes it.)
      for (ClickableLabel* choice : choices) {
        if (choice->has_keyboard_focus()) {
          choice->Activate();
          return true;
        }
      }
      // With no choice focused, Confirm is refused and passes on to the base dialog.
      return false;
    default:
      return false;
  }
}

void WaitWindow::FocusCurrentChoice() {
  // Raised to TabFocus before focusing, as in the Left/Right case, so the label can hold the
  // focus.
  for (ClickableLabel* choice : {fast_, normal_, slow_}) choice->setFocusPolicy(Qt::TabFocus);
  const WaitSetting wait = game_.Wait();
  // Any setting other than Fast or Normal lands on slow_.
  ClickableLabel* current = wait == WaitSetting::Fast     ? fast_
                            : wait == WaitSetting::Normal ? normal_
                                                          : slow_;
  current->TakeKeyboardFocus();
}

void WaitWindow::FocusCurrentChoiceAfterOpening() {
  first_focus_.start();
}

// Shared by clicks and the three choose commands: the game stores the setting before accept()
// closes the dialog.
void WaitWindow::Choose(WaitSetting wait) {
  game_.ChooseWait(wait);
  accept();
}

}  // namespace pikarin
