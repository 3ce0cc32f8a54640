#pragma once

#include "host/host.h"
#include "host/sound.h"
#include "platform/dialogs.h"

namespace pikarin {

// What the game's windows need from outside Qt's widgets: time and the program's end, sound,
// and message boxes. The program gives them the desktop's own; a test gives its own.
struct Desktop {
  Host& host;
  Sound& sound;
  platform::Dialogs& dialogs;
};

}  // namespace pikarin
