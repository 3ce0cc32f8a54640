#pragma once

#include <functional>

namespace pikarin::platform {

// The one audio device of the game, opened on first use: 44.1 kHz, 16-bit, stereo (or what the
// device offers), a small buffer so effects start with the click that caused them. Effects use
// the mixer's channels, music its music stream. If the device cannot be opened (no sound
// hardware, an unknown SDL_AUDIODRIVER, no sound server) the game stays silent for the rest of
// the run: the open is tried once.
//
// Returns true when the device is open.
bool EnsureAudioDevice();

// Frees what the sound layer holds just before the device closes. Called in order of
// registration.
void AddAudioCloseListener(std::function<void()> listener);

// Stops every effect and the music and closes the device (listeners first). Used at program end.
void CloseAudioDevice();

// For tests: closes the device and forgets an earlier failure, so the next use opens it again
// and reads SDL_AUDIODRIVER and SDL_DISKAUDIOFILE anew.
void ResetAudioDeviceForTests();

// For tests: how many times an open was attempted since start (or the last reset).
int AudioOpenAttempts();

}  // namespace pikarin::platform
