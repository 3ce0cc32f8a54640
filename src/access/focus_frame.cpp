/*
 * Draws a two-colour focus frame in two ways. A proxy style adds it to push buttons and text
 * fields after the desktop style has painted them, and FocusRing is a sibling widget laid around
 * one chosen control. Both draw through DrawFocusFrame, which picks the order of the two colours
 * from the background's lightness. InstallFocusFrames puts the style on the application only once.
 */
#include "access/focus_frame.h"

#include "access/accessibility.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace pikarin {
namespace {

// The desktop's style, with the focus frame over the control that has the keyboard focus. Like
// the style's own focus marks it shows once the keyboard has been used in the window, and at
// once in a message box, whose default button takes Return from the start.
class FocusFrameStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // The base style paints first, so the frame lands on top of the button.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && ShowsFocus(option, widget)) {
      // The button's colour is the background the frame must stand out on.
      DrawFocusFrame(*painter, option->rect, option->palette.color(QPalette::Button));
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && ShowsFocus(option, widget)) {
      DrawFocusFrame(*painter, option->rect, option->palette.color(QPalette::Base));
    }
  }

 private:
  static bool ShowsFocus(const QStyleOption* option, const QWidget* widget) {
    if (!(option->state & State_HasFocus)) return false;
    const bool in_message_box =
        widget != nullptr && qobject_cast<const QMessageBox*>(widget->window()) != nullptr;
    // Outside a message box, the frame waits until the keyboard has moved the focus.
    return in_message_box || (option->state & State_KeyboardFocusChange);
  }
};

}  // namespace

void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& background) {
  const QColor navy(0, 0, 128);
  // With a white background (lightness 1.0) the outer pixels are navy; with a dark one they are
  // white.
  const bool light = background.lightnessF() > 0.45;
  const QColor outer = light ? navy : QColor(Qt::white);
  const QColor inner = light ? QColor(Qt::white) : navy;
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(outer, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // A 2-pixel pen centred 1 pixel in covers the outer two pixels; the 1-pixel pen centred 2.5 in
  // covers the third.
  painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
  painter.setPen(QPen(inner, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(QRectF(rect).adjusted(2.5, 2.5, -2.5, -2.5));
  painter.restore();
}

namespace {

// The frame's width, outside the control.
constexpr int kRingWidth = 3;

}  // namespace

// Its parent is the target's parent, so it is placed in the same coordinates as the target's
// geometry.
FocusRing::FocusRing(QWidget* target) : QWidget(target->parentWidget()), target_(target) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  MarkDecorative(this);
  hide();
}

void FocusRing::Follow(bool shown) {
  if (shown) {
    // The ring grows by 3 pixels on each side, so the frame lies wholly outside the target.
    setGeometry(target_->geometry().adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth));
    // Raising the ring makes it a later sibling, drawn over the target's edges; it fills no
    // background, so CoveredOnScreen does not count it as hiding the target.
    raise();
    show();
    update();
  } else {
    hide();
  }
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The ring sits over its parent, so the parent's background decides the colours.
  const QWidget* under = parentWidget() != nullptr ? parentWidget() : this;
  DrawFocusFrame(painter, rect(), under->palette().color(under->backgroundRole()));
}

void InstallFocusFrames() {
  // Once the style is in place, or with no application, nothing changes.
  if (qApp == nullptr || dynamic_cast<FocusFrameStyle*>(QApplication::style()) != nullptr) return;
  QApplication::setStyle(new FocusFrameStyle);
}

}  // namespace pikarin
