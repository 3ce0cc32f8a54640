#pragma once

#include "game/game.h"
#include "platform/desktop_host.h"
#include "platform/fonts.h"
#include "screens/main_window.h"
#include "sound/game_sound.h"

namespace pikarin {

// The game and its main window on the desktop, wired as the program wires them after the
// title's story choice: the window opened (its story screen over the board) and shown.
struct DesktopGame {
  DesktopGame() {
    platform::RegisterFontSubstitutions();
    window.Load(game);
    window.show();
  }

  platform::DesktopHost host;
  GameSound sound;
  MainWindow window{sound};
  Game game{window.screens(), host, sound};
};

}  // namespace pikarin
