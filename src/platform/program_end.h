#pragma once

namespace pikarin::platform {

// Ends the game at once, from anywhere (a handler, a nested yield, a modal dialog, a timer):
// stops the effects and the music, closes the audio device, flushes the C and C++ output
// streams and leaves the process with status 0. No unload handling runs: no Qt shutdown, no
// destructors of static objects, no atexit handlers, no confirmation.
void EndProgram();

}  // namespace pikarin::platform
