#include "screens/controls.h"

#include "access/focus_frame.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "input/key_table.h"

namespace pikarin {

ImageControl::ImageControl(QWidget* parent, QRect geometry, Picture picture, bool stretch)
    : QWidget(parent), picture_(std::move(picture)), stretch_(stretch) {
  setGeometry(geometry);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageControl::SetPicture(const Picture& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void ImageControl::paintEvent(QPaintEvent*) {
  const QSize size = stretch_ ? this->size() : picture_.NaturalSize();
  const QPixmap pixmap = picture_.Render(size, devicePixelRatioF());
  if (pixmap.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, pixmap);
}

ShapeControl::ShapeControl(QWidget* parent, QRect geometry, Kind kind, QColor fill, QColor border,
                           int border_width)
    : QWidget(parent), kind_(kind), fill_(fill), border_(border), border_width_(border_width) {
  setGeometry(geometry);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(fill_);
  if (border_width_ > 0) {
    painter.setPen(QPen(border_, border_width_));
  } else {
    painter.setPen(Qt::NoPen);
  }
  const qreal inset = border_width_ / 2.0;
  const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  if (kind_ == Kind::Oval) {
    painter.drawEllipse(area);
  } else {
    const qreal radius = std::min(area.width(), area.height()) / 4.0;
    painter.drawRoundedRect(area, radius, radius);
  }
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  if (click && command_) command_();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  const bool activates = input::CommandOfKey(event->key()) == input::Command::Confirm;
  if (activates && keyboard_focus_) {
    Activate();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickableLabel::TakeKeyboardFocus() {
  // It may hold the focus already, from the window opening: it now holds it for the keyboard.
  if (hasFocus()) {
    keyboard_focus_ = true;
    ShowFocusRing();
    return;
  }
  // A window that is not active yet gives the focus as it becomes active, for another reason.
  keyboard_focus_asked_ = true;
  setFocus(Qt::TabFocusReason);
}

void ClickableLabel::focusInEvent(QFocusEvent* event) {
  const bool from_keys = keyboard_focus_asked_ || event->reason() == Qt::TabFocusReason ||
                         event->reason() == Qt::BacktabFocusReason;
  // The window coming back (or becoming active at last) gives back the focus it had.
  const bool window_back = event->reason() == Qt::ActiveWindowFocusReason;
  keyboard_focus_ = from_keys || (window_back && keyboard_focus_);
  keyboard_focus_asked_ = false;
  // Not QLabel's: it would make the label lay its text out as a document from now on, a pixel
  // away from where it was drawn before.
  QWidget::focusInEvent(event);  // NOLINT(bugprone-parent-virtual-call): see above
  ShowFocusRing();
}

void ClickableLabel::focusOutEvent(QFocusEvent* event) {
  // Kept while another window is active, for when this one comes back.
  if (event->reason() != Qt::ActiveWindowFocusReason) {
    keyboard_focus_ = false;
    keyboard_focus_asked_ = false;
  }
  // Not QLabel's either, to match the focus coming in.
  QWidget::focusOutEvent(event);  // NOLINT(bugprone-parent-virtual-call): see above
  ShowFocusRing();
}

void ClickableLabel::ShowFocusRing() {
  // Around the label rather than over it: the lines of the about window are as tall as their
  // text.
  if (has_keyboard_focus() && ring_ == nullptr && parentWidget() != nullptr) {
    ring_ = new FocusRing(this);
  }
  if (ring_ != nullptr) ring_->Follow(has_keyboard_focus() && isVisible());
}

void ClickableLabel::moveEvent(QMoveEvent* event) {
  QLabel::moveEvent(event);
  ShowFocusRing();
}

void ClickableLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowFocusRing();
}

QLabel* MakeLabel(QWidget* parent, QRect geometry, const QString& text, const QFont& font,
                  QColor colour, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(alignment);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

QCursor PictureCursor(const Picture& picture, QPoint hot_spot) {
  const QSize size = picture.NaturalSize().isEmpty() ? QSize(32, 32) : picture.NaturalSize();
  // At the highest pixel ratio of the screens, so the pointer is as crisp as the pictures; the
  // hot spot stays in picture pixels, which Qt scales with the pixmap.
  const QPixmap pixmap =
      picture.Render(size, qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0);
  if (pixmap.isNull()) return QCursor(Qt::PointingHandCursor);
  return QCursor(pixmap, hot_spot.x(), hot_spot.y());
}

}  // namespace pikarin
