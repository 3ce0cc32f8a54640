#pragma once

namespace pikarin::platform {

// Chooses how the game's windows reach the desktop, unless the player chose with
// QT_QPA_PLATFORM. Where an X server is at hand (on a Wayland desktop, its XWayland) the windows
// go through X11: there the game places its windows itself and a window manager dresses them as
// they ask (no title bar on the game's own windows, a close box only on the evaluation window),
// which Wayland leaves to the compositor alone. Without an X server they go to Wayland, and
// Qt's own choice stands when neither is announced. Run before the QApplication is made; Qt
// reads the choice as it starts.
void ChooseWindowSystem();

// Takes the choice away again once the QApplication is made, so that the programs the game
// starts (the browser for a link) choose for themselves.
void ForgetWindowSystemChoice();

}  // namespace pikarin::platform
