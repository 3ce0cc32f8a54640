#pragma once

#include "platform/desktop_host.h"
#include "platform/fonts.h"
#include "screens/game_in_window.h"
#include "sound/game_sound.h"

namespace pikarin {

// The game and its main window on the desktop, wired as the program wires them after the
// title's story choice: the window opened (its story screen over the board) and shown.
struct DesktopGame {
  // The game's fonts stand in for the desktop's before any window is made.
  struct Fonts {
    Fonts() { platform::RegisterFontSubstitutions(); }
  } fonts;
  platform::DesktopHost host;
  GameSound sound;
  GameInWindow opened{host, sound};
  MainWindow& window = opened.window();
  Game& game = opened.game();
};

}  // namespace pikarin
