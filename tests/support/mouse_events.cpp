/*
 * Builds one mouse event and delivers it to the widget at once, without going through the event
 * queue.
 */
#include "support/mouse_events.h"

#include <QApplication>
#include <QMouseEvent>

namespace pikarin {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  // The screen position is derived from the widget's own mapping of `at`, so both points agree.
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace pikarin
