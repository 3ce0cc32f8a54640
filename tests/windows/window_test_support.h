#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>

#include "platform/assets.h"
#include "screens/main_window.h"
#include "support/desktop_game.h"

namespace pikarin {

// A left click (press and release) at `at` on `widget`.
void Click(QWidget* widget, QPoint at);
inline void Click(QWidget* widget) {
  Click(widget, widget->rect().center());
}
// A mouse move without buttons to `at` inside `widget`, delivered as the desktop does: to the
// widget under that point, and on to its parents when that one does not take it.
void MoveMouseOver(QWidget* widget, QPoint at);

// The colour of the pixel at `at` of a window drawn as it would be shown.
QColor PixelAt(QWidget* window, QPoint at);

// The small windows on the game's own pictures and fonts, over the real main window, with
// message boxes answered by the test and beeps counted.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest();

  platform::ScopedAssetDir assets_{PIKARIN_ASSET_DIR};
  DesktopGame desktop_;
  ScriptedDialogs& boxes_ = desktop_.dialogs;
  MainWindow& main_window_ = desktop_.window;
  Game& game_ = desktop_.game;
  MatchSettings& settings_ = desktop_.game.settings();
};

}  // namespace pikarin
