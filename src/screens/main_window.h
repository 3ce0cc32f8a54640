#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "game/game.h"
#include "input/commands.h"
#include "narration/narration.h"
#include "screens/controls.h"
#include "screens/desktop.h"
#include "screens/evaluation_window.h"

namespace pikarin {

class Voice;
class BoardImage;
class CursorImage;
class StoryPictureBox;

// What a story picture shows, in words, for screen readers.
std::string StoryPictureDescription(StoryPicture picture);

// The main window: the board with both players' names, portraits and piece counts, the turn
// line and the commands, with the story screen on top of it all. It shows the game and forwards
// the player's input to it; the game draws on it through three screens (the board, the match,
// the story), each a small adapter over the window's controls.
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

  // Controls, for the other windows and for tests.
  QWidget* client() const { return client_; }
  QWidget* board_image() const;
  QWidget* cursor() const;
  QWidget* story_screen() const;
  QLabel* caption() const { return caption_; }
  QLabel* turn_line() const { return turn_line_; }
  QLabel* opponent_name() const { return opponent_name_; }
  QLabel* piece_count(int colour) const { return colour == 1 ? hero_count_ : opponent_count_; }
  QPushButton* quit_button() const { return quit_button_; }
  QPushButton* best_move_button() const { return best_move_button_; }
  QLabel* wait_command() const { return wait_command_; }
  QLabel* help_command() const { return help_command_; }
  QLabel* quit_command() const { return quit_command_; }
  QLabel* stage_dot() const { return stage_dot_; }
  QLabel* rights_notice() const { return rights_notice_; }
  // The evaluation window while it is loaded, else nullptr.
  EvaluationWindow* evaluation_window() const {
    return evaluation_window_loaded_ ? evaluation_window_.get() : nullptr;
  }
  const ImageControl* piece_image(int index) const {
    return piece_images_[static_cast<std::size_t>(index)];
  }
  const ImageControl* turn_picture() const { return turn_picture_; }
  const ImageControl* pass_picture() const { return pass_picture_; }
  const ImageControl* win_picture() const { return win_picture_; }
  const ImageControl* fight_picture() const { return fight_picture_; }
  const ImageControl* portrait(int colour) const {
    return colour == 1 ? hero_portrait_ : opponent_portrait_;
  }
  StoryPicture shown_story_picture() const { return shown_story_picture_; }
  // What the window says to screen readers of its own accord.
  const Voice& voice() const { return *voice_; }
  const Picture& piece_picture(int colour) const { return piece_pictures_[colour == 1 ? 1 : 2]; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The adapters through which the game draws (main_window_displays.cpp).
  class BoardDisplay;
  class MatchDisplay;
  class StoryDisplay;

  void BuildControls();
  void UnloadEvaluationWindow();
  // From the keys, the wait window opens with the keyboard on the current setting, the about
  // window on its first line.
  void OpenWaitWindow(bool from_keys = false);
  void OpenAboutWindow(bool from_keys = false);
  // Commands while the story screen is shown, and during a match.
  void StoryCommand(input::CommandEvent event);
  void MatchCommand(input::CommandEvent event);
  void SetupPrologue();
  void SetStandardWindowSize();
  void ShowStoryPicture(StoryPicture picture);
  void SetCaption(std::string_view caption);
  void PlaceCaption();
  // The hero's portrait and piece and the opponent's of match 1..4 take their places.
  void ShowMatchPictures(int match);
  void SetCaptionPointer(int phase);
  // What screen readers hear of its own accord (main_window_speech.cpp): the words the game's
  // report is told in, the board and the standing on request, and where the player is once a
  // window opened from this one closes.
  void Say(const QString& words);
  void TellOf(const GameEvent& event);
  narration::Listener Listener() const;
  void SayBoard();
  void SayStanding();
  // The hint from its key, held: its squares are said once while the key stays down, and again
  // once it is let go if the reader heard the key repeat meanwhile.
  void HoldHintFromKeys();
  void HintKeyLetGo();
  // The screen reader is back where the player was when a window opened from this one closes:
  // on the cursor's square, or on the story's caption, with `news` first (what the window
  // changed). It is said once this window is active again (a reader ignores what an inactive
  // window says).
  void ReturnScreenReaderFocus(const QString& news = {});
  void ReturnScreenReaderFocusSoon();
  void ReturnScreenReaderFocusNow();
  // Names the controls and the window for screen readers, and hides the decoration.
  void DescribeForScreenReaders();

  Desktop desktop_;
  Game* game_ = nullptr;  // set by Load, before any event reaches the window
  std::unique_ptr<BoardDisplay> board_display_;
  std::unique_ptr<MatchDisplay> match_display_;
  std::unique_ptr<StoryDisplay> story_display_;

  // The piece pictures of the two colours in the current match (index 0 unused), and the hint
  // disc that an empty square's image shows.
  std::array<Picture, 3> piece_pictures_;
  Picture hint_disc_;
  StoryPicture shown_story_picture_ = StoryPicture::None;
  bool analysis_shown_ = false;

  QWidget* client_ = nullptr;
  Voice* voice_ = nullptr;
  // The words of the caption told last, said again when the player comes back to the story.
  QString story_words_;
  // The hint key is down; the hint shown now is the same key's, its squares already said.
  bool hint_key_down_ = false;
  bool hint_said_while_held_ = false;
  // The hint key repeated while held, and the words its squares were said in.
  bool hint_key_repeated_ = false;
  QString hint_words_;
  QElapsedTimer hint_released_;
  // Once the window is active again, the screen reader goes back to where the player was, and
  // hears what a closed window changed, and whose turn it is if that changed meanwhile.
  bool return_screen_reader_ = false;
  QString return_news_;
  Side side_to_move_when_left_ = Side::Hero;
  BoardImage* board_image_ = nullptr;
  std::array<ImageControl*, 64> piece_images_{};
  CursorImage* cursor_ = nullptr;
  ImageControl* turn_picture_ = nullptr;
  QLabel* turn_line_ = nullptr;
  ImageControl* fight_picture_ = nullptr;
  ImageControl* hero_portrait_ = nullptr;
  ImageControl* opponent_portrait_ = nullptr;
  ImageControl* pass_picture_ = nullptr;
  ImageControl* win_picture_ = nullptr;
  QLabel* hero_count_ = nullptr;
  QLabel* opponent_count_ = nullptr;
  QLabel* opponent_name_ = nullptr;
  ClickableLabel* rights_notice_ = nullptr;
  QPushButton* best_move_button_ = nullptr;
  std::unique_ptr<EvaluationWindow> evaluation_window_;
  bool evaluation_window_loaded_ = false;
  ClickableLabel* wait_command_ = nullptr;
  ClickableLabel* help_command_ = nullptr;
  ClickableLabel* quit_command_ = nullptr;
  QPushButton* quit_button_ = nullptr;
  StoryPictureBox* story_screen_ = nullptr;
  ClickableLabel* caption_ = nullptr;
  ClickableLabel* stage_dot_ = nullptr;
  // The caption's two mouse pointers, and the timer that swaps them.
  std::array<QCursor, 2> caption_pointers_;
  QTimer caption_pointer_timer_;
};

}  // namespace pikarin
