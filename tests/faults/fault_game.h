#pragma once

#include <QPointer>
#include <QtGlobal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/event_loop.h"
#include "screens/game_in_window.h"
#include "screens/title_window.h"
#include "support/test_desktop.h"

namespace pikarin::faults {

// A fresh folder under the system's temporary folder, removed with everything in it (made
// writable again first) when the object goes.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Everything the process writes on its standard error, and every message Qt logs, while the
// object lives. The game reports no errors, so a healthy run leaves both empty.
class CapturedOutput {
 public:
  CapturedOutput();
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;
  // Stops capturing (once) and returns the lines seen, Qt's messages first.
  std::vector<std::string> Finish();

 private:
  std::FILE* file_ = nullptr;
  int saved_stderr_ = -1;
  QtMessageHandler previous_handler_ = nullptr;
  bool finished_ = false;
  std::vector<std::string> lines_;
};

// The game from its first window on, as a player goes through it: the title with its curtains,
// start and story by mouse clicks on the title window, the story captions clicked until the
// first match begins, then moves clicked on the board. Sleeps are instant, message boxes are
// recorded and answered "no", and the program's end is recorded instead of done.
class GameRun {
 public:
  GameRun();
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  TitleWindow* title() const { return title_.data(); }
  MainWindow* main_window() const { return main_window_; }

  // Runs the curtains' timer until they are out of the way.
  void OpenCurtains();
  // Opens the curtains and chooses start, then story; true when the main window is up.
  bool ChooseStory();
  // Clicks the story caption until a match is being played (at most `clicks` times).
  bool ClickUntilMatch(int clicks = 40);
  // Clicks `moves` legal squares for the player, each time the first by column then row;
  // returns how many were played (a click that changed the board).
  int PlayMoves(int moves);
  // The whole road: story chosen, match reached, `moves` moves played.
  void PlayIntoMatch(int moves);

  const ScriptedDialogs& boxes() const { return desktop_.dialogs; }
  int program_ends() const { return desktop_.host.ends; }
  int beeps() const { return desktop_.dialogs.Beeps(); }
  const LoggedSound& sounds() const { return desktop_.sound; }

 private:
  void ClickOnTitle(const QWidget* control);

  TestDesktop desktop_;
  QPointer<TitleWindow> title_;
  std::unique_ptr<GameInWindow> opened_;
  MainWindow* main_window_ = nullptr;
  Game* game_ = nullptr;
};

// The names of every file under `dir`, relative to it ("tou.wav", "pictures/board.svg").
std::vector<std::string> FilesUnder(const std::filesystem::path& dir);
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// "what was printed" for a failure message.
std::string Joined(const std::vector<std::string>& lines);

}  // namespace pikarin::faults
