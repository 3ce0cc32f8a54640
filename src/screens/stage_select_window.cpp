#include "screens/stage_select_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <algorithm>
#include <limits>

#include "platform/message_box.h"

namespace pikarin {

Form7::Form7(Story& story, QWidget* parent)
    : SizableDialog(parent, QSize(870, 1110), QGuiApplication::palette().color(QPalette::Window)),
      story_(story) {
  QWidget* c = client();
  text1_ = new QLineEdit(QStringLiteral("1"), c);
  text1_->setGeometry(0, 0, Px(855), Px(495));
  text1_->setFont(DefaultLabelFont());

  // The caption is wider than the button: it wraps onto two lines, as the desktop's buttons do,
  // from the top, so that both lines show above the window's lower edge.
  command1_ = new QPushButton(c);
  command1_->setGeometry(0, Px(600), Px(855), Px(495));
  command1_->setAccessibleName(QStringLiteral("ステージセレクト"));
  auto* caption = new QLabel(command1_);
  caption->setFont(DefaultLabelFont());
  SetWrappedText(caption, QStringLiteral("ステージセレクト"));
  caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The button runs past the client area's right edge too: the caption keeps to the part shown.
  caption->setGeometry(1, 2, std::min(command1_->width(), c->width()) - 2, command1_->height() - 3);
  // Enter in the field presses the button.
  command1_->setDefault(true);
  connect(command1_, &QPushButton::clicked, this, [this] { Command1Click(); });

  text1_->setFocus();
  CentreOnScreen();
}

std::optional<Int> Form7::StepOf(const QString& text) {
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
  if (!ok || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
    return std::nullopt;
  }
  return static_cast<Int>(value);
}

void Form7::Command1Click() {
  if (const std::optional<Int> step = StepOf(text1_->text())) {
    story_.Mes = *step;
    accept();
    return;
  }
  platform::Beep();
  text1_->setFocus();
  text1_->selectAll();
}

}  // namespace pikarin
