#pragma once

class QWidget;

namespace pikarin::platform {

// Makes `window` (a Qt::Tool window) what desktops know as a tool window: a title bar with a
// close box only, no minimise or maximise button, and no entry in the taskbar. Qt's window flags
// ask for that much but not every window manager follows them (openbox offers minimise and
// maximise to every resizable utility window, and keeps such windows in the taskbar), so on X11
// the window also asks to be left out of the taskbar each time it is shown, and under openbox it
// is typed as a torn-off toolbar, which gets neither button. Elsewhere only Qt's flags apply.
void MakeToolWindow(QWidget& window);

}  // namespace pikarin::platform
