#include "screens/stage_select_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <algorithm>

#include "platform/message_box.h"

namespace pikarin {

StageSelectWindow::StageSelectWindow(Game& game, platform::Dialogs& dialogs, QWidget* parent)
    : SizableDialog(parent, QSize(870, 1110), QGuiApplication::palette().color(QPalette::Window)),
      game_(game),
      dialogs_(dialogs) {
  QWidget* c = client();
  step_field_ = new QLineEdit(QStringLiteral("1"), c);
  step_field_->setGeometry(0, 0, Px(855), Px(495));
  step_field_->setFont(DefaultLabelFont());

  // The caption is wider than the button: it wraps onto two lines, as the desktop's buttons do,
  // from the top, so that both lines show above the window's lower edge.
  ok_button_ = new QPushButton(c);
  ok_button_->setGeometry(0, Px(600), Px(855), Px(495));
  ok_button_->setAccessibleName(QStringLiteral("ステージセレクト"));
  auto* caption = new QLabel(ok_button_);
  caption->setFont(DefaultLabelFont());
  SetWrappedText(caption, QStringLiteral("ステージセレクト"));
  caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The button runs past the client area's right edge too: the caption keeps to the part shown.
  caption->setGeometry(1, 2, std::min(ok_button_->width(), c->width()) - 2,
                       ok_button_->height() - 3);
  // Enter in the field presses the button.
  ok_button_->setDefault(true);
  setAccessibleName(QStringLiteral("ステージセレクト"));
  step_field_->setAccessibleName(QStringLiteral("おはなしの番号"));
  connect(ok_button_, &QPushButton::clicked, this, [this] { Confirm(); });

  step_field_->setFocus();
  CentreOnScreen();
}

std::optional<int> StageSelectWindow::StepOf(const QString& text) {
  const QString number = text.trimmed();
  qsizetype first_digit = 0;
  if (number.startsWith(QLatin1Char('-')) || number.startsWith(QLatin1Char('+'))) first_digit = 1;
  if (number.size() == first_digit) return std::nullopt;
  for (qsizetype i = first_digit; i < number.size(); ++i) {
    const QChar ch = number.at(i);
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
  }
  bool ok = false;
  const qlonglong value = number.toLongLong(&ok, 10);
  if (!ok || value < Story::kLowestStep || value > Story::kHighestStep) return std::nullopt;
  return static_cast<int>(value);
}

void StageSelectWindow::Confirm() {
  if (const std::optional<int> step = StepOf(step_field_->text())) {
    game_.JumpToStoryStep(*step);
    accept();
    return;
  }
  dialogs_.Beep();
  step_field_->setFocus();
  step_field_->selectAll();
}

}  // namespace pikarin
