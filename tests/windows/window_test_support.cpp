#include "window_test_support.h"

#include <QApplication>
#include <QMouseEvent>

#include "platform/fonts.h"

namespace pikarin {
namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

void Click(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void MoveMouseOver(QWidget* widget, QPoint at) {
  QWidget* target = widget->childAt(at);
  if (target == nullptr) target = widget;
  SendMouse(target, QEvent::MouseMove, target->mapFrom(widget, at), Qt::NoButton, Qt::NoButton);
}

QColor PixelAt(QWidget* window, QPoint at) {
  return window->grab().toImage().pixelColor(at);
}

WindowTest::WindowTest() {
  platform::RegisterFontSubstitutions();
  main_window_.show();
}

}  // namespace pikarin
