#include "platform/tool_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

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

xcb_connection_t* X11Connection() {
  // Other platforms may offer the X11 interface without a connection (offscreen does).
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The name the running window manager gives itself on its check window ("Openbox", "Mutter",
// "KWin"); empty when none says.
std::string WindowManagerName(xcb_connection_t* connection) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const auto property = [connection](xcb_window_t window, xcb_atom_t name) {
    return xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr);
  };
  xcb_get_property_reply_t* check = property(root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"));
  std::string name;
  if (check != nullptr && check->format == 32 && xcb_get_property_value_length(check) >= 4) {
    const xcb_window_t window = *static_cast<xcb_window_t*>(xcb_get_property_value(check));
    xcb_get_property_reply_t* text = property(window, Atom(connection, "_NET_WM_NAME"));
    if (text != nullptr && text->format == 8) {
      name.assign(static_cast<const char*>(xcb_get_property_value(text)),
                  static_cast<std::size_t>(xcb_get_property_value_length(text)));
    }
    std::free(text);
  }
  std::free(check);
  return name;
}
#endif

// Before each mapping of the window: the window manager reads a window's initial state as it
// takes it in, and drops it again when the window is hidden. Qt keeps what it finds there when
// it adds its own states on showing.
void AskToSkipTaskbar([[maybe_unused]] QWidget& window) {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skip_taskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip_taskbar == XCB_ATOM_NONE) return;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      state, XCB_ATOM_ATOM, 32, 1, &skip_taskbar);
  xcb_flush(connection);
#endif
}

// openbox offers minimise and maximise to every resizable utility window, but neither to a
// torn-off toolbar, which it still gives a title bar with a close box. Elsewhere the toolbar
// type would cost the window its title bar (mutter) or its close box (KWin), and the utility
// type that Qt::Tool gives is what the window needs: mutter then offers the close box alone,
// KWin a maximise box beside it (it does so for every resizable utility window).
bool TypeAsToolbar() {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  return connection != nullptr && WindowManagerName(connection) == "Openbox";
#else
  return false;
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
      // they know. A window shown again keeps the type it had.
      if (TypeAsToolbar()) window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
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
