#include "screens/evaluation_window.h"

#include <QCloseEvent>

#include "screens/controls.h"

namespace pikarin {

Form5::Form5(std::function<void()> closed)
    : QWidget(nullptr,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      closed_(std::move(closed)) {
  setWindowTitle(QStringLiteral("評価"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(kOuterSize);
  // The label covers the window and does not follow it when resized; what does not fit is
  // simply not seen.
  label1_ = new QLabel(this);
  label1_->setGeometry(0, 0, Px(3135), Px(7575));
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_->setAutoFillBackground(true);
  QPalette white = label1_->palette();
  white.setColor(QPalette::Window, Qt::white);
  label1_->setPalette(white);
}

void Form5::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitOuterSize();
}

void Form5::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window manager frames a window after it is shown, which moves its inside.
  FitOuterSize();
}

void Form5::FitOuterSize() {
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  // Only when the frame is new: a size the player gave the window stays.
  if (frame == fitted_frame_) return;
  fitted_frame_ = frame;
  resize(kOuterSize.shrunkBy(frame));
}

void Form5::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (closed_) closed_();
}

void Form5::ShowText(const std::string& text) {
  QString lines = QString::fromStdString(text);
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  label1_->setText(lines);
}

}  // namespace pikarin
