#pragma once

#include <QPushButton>
#include <QWidget>
#include <memory>

#include "game/game.h"
#include "input/commands.h"
#include "screens/board_panel.h"
#include "screens/command_row.h"
#include "screens/desktop.h"
#include "screens/evaluation_window.h"
#include "screens/spoken_game.h"
#include "screens/story_panel.h"

namespace pikarin {

class Voice;

// The main window: a frame around the board panel, the command row and the story panel over
// them, with its own close box. The game draws on the panels; the window hands what the player
// does with the mouse, the keys and a controller on to the game, opens the other windows and
// asks the quit question.
class MainWindow : public QWidget, public input::CommandTaker {
 public:
  // `desktop` is the game's, for this window and the windows it opens.
  explicit MainWindow(Desktop desktop, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The screens the game draws on.
  GameScreens screens();

  // The window's opening: lays the story screen out over the board and prepares `game`, which
  // the window shows from now on. GameInWindow calls it before the window is first shown, so
  // every handler of the window has its game.
  void Load(Game& game);
  // The quit confirmation; true when the player chose to stay. Asked from the keys or a
  // controller, it starts on No, so that a Return pressed to play a square ends nothing.
  bool ConfirmQuit(bool from_keys = false);
  // Click of the rights notice: switches the evaluation window and the best-move button.
  void ToggleAnalysis();
  // A command from the keys or a controller: on the story screen, reading on; in a match, the
  // cursor, its square, the hint and the commands below the board; anywhere, the quit question.
  bool TakeCommand(input::CommandEvent event) override;

  // The evaluation window and the best-move button are switched on.
  bool analysis_shown() const { return analysis_shown_; }
  // The evaluation window while it is loaded, else nullptr.
  EvaluationWindow* evaluation_window() const {
    return evaluation_window_loaded_ ? evaluation_window_.get() : nullptr;
  }

  // The panels and controls, for the other windows and for tests.
  QWidget* client() const { return client_; }
  BoardPanel& board_panel() { return *board_panel_; }
  StoryPanel& story_panel() { return *story_panel_; }
  CommandRow& command_row() { return *command_row_; }
  QPushButton* quit_button() const { return quit_button_; }
  // What the window says to screen readers of its own accord.
  const Voice& voice() const { return spoken_->voice(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildClientArea();
  void UnloadEvaluationWindow();
  // From the keys, the wait window opens with the keyboard on the current setting, the about
  // window on its first line.
  void OpenWaitWindow(bool from_keys = false);
  void OpenAboutWindow(bool from_keys = false);
  void OpenStageSelect();
  void ShowGameOver();
  // Commands while the story screen is shown, and during a match.
  void StoryCommand(input::CommandEvent event);
  void MatchCommand(input::CommandEvent event);
  void SetStandardWindowSize();
  void CentreOnScreen();
  // Names the window and its controls for screen readers, and hides the decoration.
  void DescribeForScreenReaders();

  Desktop desktop_;
  Game* game_ = nullptr;  // set by Load, before any event reaches the window
  bool analysis_shown_ = false;

  QWidget* client_ = nullptr;
  std::unique_ptr<SpokenGame> spoken_;
  std::unique_ptr<BoardPanel> board_panel_;
  std::unique_ptr<CommandRow> command_row_;
  std::unique_ptr<StoryPanel> story_panel_;
  QPushButton* quit_button_ = nullptr;
  std::unique_ptr<EvaluationWindow> evaluation_window_;
  bool evaluation_window_loaded_ = false;
};

}  // namespace pikarin
