#include "screens/evaluation_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <algorithm>

#include "platform/tool_window.h"
#include "screens/controls.h"

namespace pikarin {

EvaluationWindow::EvaluationWindow(std::function<void()> closed)
    : QWidget(nullptr,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      closed_(std::move(closed)) {
  setWindowTitle(QStringLiteral("評価"));
  platform::MakeToolWindow(*this);
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(kOuterSize);
  // The label covers the window and does not follow it when resized; what does not fit is
  // simply not seen.
  text_ = new QLabel(this);
  text_->setGeometry(0, 0, Px(3135), Px(7575));
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text_->setAutoFillBackground(true);
  QPalette white = text_->palette();
  white.setColor(QPalette::Window, Qt::white);
  text_->setPalette(white);
}

QPoint EvaluationWindow::PlaceBeside(const QRect& main, const QSize& outer, const QRect& screen) {
  const int room_right = screen.right() - main.right();
  const int room_left = main.left() - screen.left();
  int x = 0;
  if (room_right >= outer.width()) {
    x = main.right() + 1;
  } else if (room_left >= outer.width()) {
    x = main.left() - outer.width();
  } else {
    x = screen.right() + 1 - outer.width();
  }
  const int y = std::clamp(main.top(), screen.top(),
                           std::max(screen.top(), screen.bottom() + 1 - outer.height()));
  return {std::max(x, screen.left()), y};
}

void EvaluationWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // It opens from a click on the main window, which is the active one then. Placed before the
  // window is mapped, so that a window manager takes the place as the game's own; a Wayland
  // compositor places windows itself. The inside goes there and the title bar above it: a
  // move() would place the frame by what Qt last learnt of it, which mutter's invisible
  // resize borders can make 10 pixels wider than the frame shown.
  const QWidget* opener = QApplication::activeWindow();
  if (opener != nullptr && opener != this && opener->isVisible()) {
    const QScreen* screen = opener->screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : opener->frameGeometry();
    setGeometry(QRect(PlaceBeside(opener->frameGeometry(), kOuterSize, area), size()));
  }
  FitOuterSize();
}

void EvaluationWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window manager frames a window after it is shown, which moves its inside.
  FitOuterSize();
}

void EvaluationWindow::FitOuterSize() {
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  // Only when the frame is new: a size the player gave the window stays.
  if (frame == fitted_frame_) return;
  fitted_frame_ = frame;
  resize(kOuterSize.shrunkBy(frame));
}

void EvaluationWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (closed_) closed_();
}

void EvaluationWindow::ShowText(const std::string& text) {
  QString lines = QString::fromStdString(text);
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text_->setText(lines);
}

}  // namespace pikarin
