#include "platform/program_end.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "platform/audio_device.h"

namespace pikarin::platform {
void EndProgram() {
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
