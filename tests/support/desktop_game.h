#pragma once

#include "platform/fonts.h"
#include "screens/game_in_window.h"
#include "support/test_desktop.h"

namespace pikarin {

// The game and its main window on the desktop, wired as the program wires them after the
// title's story choice: the window opened (its story screen over the board) and shown. Time
// runs as for a player (or, asked for, quick: see QuickHost); message boxes are answered by the
// test and the program's end counted.
struct DesktopGame {
  enum class Time { Real, Quick };
  explicit DesktopGame(Time time = Time::Real)
      : host(time == Time::Real ? static_cast<Host&>(real_time) : quick_time) {}
  int program_ends() const { return real_time.ends + quick_time.ends; }
  Desktop desktop() { return {host, sound, dialogs}; }

  // The game's fonts stand in for the desktop's before any window is made.
  struct Fonts {
    Fonts() { platform::RegisterFontSubstitutions(); }
  } fonts;
  RealTimeHost real_time;
  QuickHost quick_time;
  Host& host;
  LoggedSound sound;
  ScriptedDialogs dialogs;
  GameInWindow opened{desktop()};
  MainWindow& window = opened.window();
  Game& game = opened.game();
};

}  // namespace pikarin
