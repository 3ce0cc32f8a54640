#include "platform/tool_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace pikarin::platform {
namespace {

#if QT_CONFIG(xcb)
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}
#endif

// Before each mapping of the window: the window manager reads a window's initial state as it
// takes it in, and drops it again when the window is hidden. Qt keeps what it finds there when
// it adds its own states on showing.
void AskToSkipTaskbar([[maybe_unused]] QWidget& window) {
#if QT_CONFIG(xcb)
  // Other platforms may offer the X11 interface without a connection (offscreen does).
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skip_taskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip_taskbar == XCB_ATOM_NONE) return;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      state, XCB_ATOM_ATOM, 32, 1, &skip_taskbar);
  xcb_flush(connection);
#endif
}

class ShowWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Sent after the native window is made and before it is mapped.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto& window = *static_cast<QWidget*>(watched);
      // Qt types the native window when the attribute changes, so set it once that exists.
      // Listed before the utility type that Qt::Tool gives; window managers take the first
      // they know.
      window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
      AskToSkipTaskbar(window);
    }
    return false;
  }
};

}  // namespace

void MakeToolWindow(QWidget& window) {
  window.installEventFilter(new ShowWatch(&window));
}

}  // namespace pikarin::platform
