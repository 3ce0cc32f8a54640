#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <functional>
#include <memory>

#include "game/game.h"
#include "platform/assets.h"
#include "platform/event_loop.h"
#include "screens/game_in_window.h"
#include "support/test_desktop.h"

namespace pikarin {

// Sends a press and a release of `button` at `at` to `widget`, as a click does.
void Click(QWidget* widget, QPoint at = {4, 4}, Qt::MouseButton button = Qt::LeftButton);
void Press(QWidget* widget, QPoint at, Qt::MouseButton button);
void Release(QWidget* widget, QPoint at, Qt::MouseButton button);
// Moves the mouse over `widget` to `at`.
void MoveMouse(QWidget* widget, QPoint at);
// Once the window about to open modally is up, `answer` gets it (and closes it, one way or
// another, so the call that opened it returns).
void AnswerNextModal(std::function<void(QWidget*)> answer);

// The game and its main window after the window's opening, on the game's own pictures, with
// sleeps and pacing off, message boxes answered by the test and the program's end counted
// instead of done.
class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // The centre of square (x, y) on the board picture.
  static QPoint SquareCentre(int x, int y) {
    return {116 + 46 * (x - 1) + 23, 116 + 46 * (y - 1) + 23};
  }
  // Points the mouse at (x, y) and clicks the cursor there with `button`.
  void ClickSquare(int x, int y, Qt::MouseButton button = Qt::LeftButton);
  // Clicks the story caption.
  void ClickCaption();
  // Jumps the story to step n and clicks the caption.
  void RunStep(int n);
  // Puts `rows` (8 strings of '.', '1', '2') on the board and the screen, with their counts.
  void SetPosition(const std::vector<std::string_view>& rows);
  // The story screen is hidden: a match is being played.
  bool InMatch() const;

  platform::ScopedAssetDir assets_{PIKARIN_ASSET_DIR};
  TestDesktop desktop_;
  LoggedSound& sounds_ = desktop_.sound;
  QuickHost& clock_ = desktop_.host;
  ScriptedDialogs& boxes_ = desktop_.dialogs;
  int& program_ends_ = desktop_.host.ends;
  std::unique_ptr<GameInWindow> opened_;
  MainWindow* window_ = nullptr;
  Game* game_ = nullptr;
  // The values the game's windows share.
  MatchSettings& settings() { return game_->settings(); }
};

}  // namespace pikarin
