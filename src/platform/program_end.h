#pragma once

#include <functional>

namespace pikarin::platform {

// Ends the game at once, from anywhere (a handler, a nested yield, a modal dialog, a timer):
// stops the effects and the music, closes the audio device, flushes the C and C++ output
// streams and leaves the process with status 0. No unload handling runs: no Qt shutdown, no
// destructors of static objects, no atexit handlers, no confirmation.
//
// While a test's end hook is installed, the hook is called instead and nothing else happens;
// if it returns, so does EndProgram.
void EndProgram();

// Installs `hook` for its lifetime, in place of the real end (nestable; the innermost wins).
class ScopedEndHook {
 public:
  explicit ScopedEndHook(std::function<void()> hook);
  ~ScopedEndHook();
  ScopedEndHook(const ScopedEndHook&) = delete;
  ScopedEndHook& operator=(const ScopedEndHook&) = delete;

 private:
  friend void EndProgram();
  std::function<void()> hook_;
  ScopedEndHook* outer_;
};

}  // namespace pikarin::platform
