#pragma once

#include "input/commands.h"

class QDialog;

namespace pikarin::input {

// Gives a command that no key event carries (a controller's) to the window the player is using:
// the open modal window, else the active one. A window of the game takes it as it takes its
// keys' commands; what a dialog leaves (and all in Qt's own dialogs) goes to
// TakeCommandInDialog. While the player is in another program it is dropped, as keys would go
// elsewhere.
void DeliverCommand(CommandEvent event);

// Delivers it from the event loop, after what is already queued: a command that opens a modal
// window then leaves the ones after it to that window, as key presses do.
void PostCommand(CommandEvent event);

// A dialog of Qt's own (a message box, a window built of push buttons): the directions walk its
// buttons from left to right, Confirm presses the focused button (or the default one), Cancel
// does what Escape does.
bool TakeCommandInDialog(QDialog& dialog, CommandEvent event);

}  // namespace pikarin::input
