/*
 * Test helpers that send synthetic mouse events straight to widgets and read back a window's drawn
 * pixels.
 */
#include "window_test_support.h"

#include "platform/fonts.h"
#include "support/mouse_events.h"

namespace pikarin {

void Click(QWidget* widget, QPoint at) {
  // The press carries the held left button and the release carries none, so the widget sees a
  // complete click.
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void MoveMouseOver(QWidget* widget, QPoint at) {
  QWidget* target = widget->childAt(at);
  // When no child is under the point, the widget itself gets the move, at the point mapped into
  // the target's own coordinates.
  if (target == nullptr) target = widget;
  SendMouse(target, QEvent::MouseMove, target->mapFrom(widget, at), Qt::NoButton, Qt::NoButton);
}

QColor PixelAt(QWidget* window, QPoint at) {
  // The window is rendered without being shown on screen.
  return window->grab().toImage().pixelColor(at);
}

WindowTest::WindowTest() = default;

}  // namespace pikarin
