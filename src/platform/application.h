#pragma once

namespace pikarin::platform {

// Names the program to the desktop (its name, which X11 shows as the window class, and its
// desktop entry) and registers the font substitutions. Run once, after the QApplication is made.
// No display name is set: Qt on X11 and Wayland would append it to every window's title, and
// each window carries its own title ("評価" alone on the evaluation window; the game's title on
// the others and on message boxes).
void SetUpApplication();

}  // namespace pikarin::platform
