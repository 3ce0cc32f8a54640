#pragma once

#include <optional>

#include "input/commands.h"

class QKeyEvent;

namespace pikarin::input {

// The key table: which command each key of the game gives (none for the others).
std::optional<Command> CommandOfKey(int key);

// A key press, its auto-repeat or its release as a command, or nothing for a key the game does
// not take.
std::optional<CommandEvent> CommandOfKeyEvent(const QKeyEvent& event);

}  // namespace pikarin::input
