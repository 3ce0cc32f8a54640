// Mouse events delivered straight to a widget, as the window system would deliver them: the
// headless tests drive the real windows this way.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QWidget>

namespace pikarin {

// `at` is in the widget's own coordinates; `buttons` are those held after the event.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons);

}  // namespace pikarin
