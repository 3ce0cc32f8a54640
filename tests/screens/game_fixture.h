#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <functional>
#include <memory>

#include "game/game.h"
#include "platform/assets.h"
#include "platform/desktop_host.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "screens/game_in_window.h"
#include "sound/game_sound.h"
#include "sound/sound_log.h"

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
// sleeps and pacing off, message boxes answered by the test and the program's end recorded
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
  ScopedSoundLog sounds_;
  platform::TestClock clock_;
  platform::ScriptedMessageBoxes boxes_;
  platform::ScopedBeepCounter beeps_;
  int program_ends_ = 0;
  platform::ScopedEndHook end_hook_;
  platform::DesktopHost host_;
  GameSound sound_;
  std::unique_ptr<GameInWindow> opened_;
  MainWindow* window_ = nullptr;
  Game* game_ = nullptr;
  // The values the game's windows share.
  MatchSettings& settings() { return game_->settings(); }
};

}  // namespace pikarin
