#include "platform/program_end.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <utility>

#include "platform/audio_device.h"

namespace pikarin::platform {
namespace {

ScopedEndHook* g_end_hook = nullptr;

}  // namespace

ScopedEndHook::ScopedEndHook(std::function<void()> hook)
    : hook_(std::move(hook)), outer_(g_end_hook) {
  g_end_hook = this;
}

ScopedEndHook::~ScopedEndHook() {
  g_end_hook = outer_;
}

void EndProgram() {
  if (g_end_hook != nullptr) {
    // Copied, so a hook that removes itself (or throws) does not pull the function from under us.
    const auto hook = g_end_hook->hook_;
    hook();
    return;
  }
  CloseAudioDevice();
  // The C++ standard streams write through to C's (unless a program unsynced them); one fflush
  // then empties every buffer.
  std::cout.flush();
  std::fflush(nullptr);
  // _exit: the game has nothing to save, and running Qt's shutdown or static destructors from
  // inside a modal dialog or a nested event loop is exactly what must not happen here.
  _exit(0);
}

}  // namespace pikarin::platform
