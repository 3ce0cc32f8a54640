#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "board/board_model.h"
#include "board/board_view.h"
#include "match/game_globals.h"
#include "match/match_flow.h"
#include "opponents/opponents.h"
#include "screens/controls.h"
#include "screens/evaluation_window.h"
#include "sound/wave.h"
#include "story/story.h"

namespace pikarin {

class BoardImage;
class CursorImage;
class StoryPictureBox;

// Form1, the main window: the board with both players' names, portraits and counts, the turn
// line and the commands, with the story screen on top of it all. It holds the board and the
// match state and shows them through the three screens the rules, the match and the story use.
class Form1 : public QWidget, public BoardView, public MatchScreen, public StoryScreen {
 public:
  explicit Form1(GameGlobals& globals, QWidget* parent = nullptr);
  ~Form1() override;

  // The Load event: lays out the story screen and prepares the board, sounds and music.
  void Load();
  // The quit confirmation; true when the player chose to stay.
  bool ConfirmQuit();
  // Click of the rights notice: switches the evaluation window and the best-move button.
  void ToggleAnalysis();
  // The best-move button: rates the moves of the side to move, playing nothing.
  void BestMoveCommand();

  // BoardView
  void SetPiecePicture(int koma, PiecePicture picture) override;
  void SetPieceVisible(int koma, bool visible) override;
  void SetPieceWidth(int koma, int pixels) override;
  void SetPieceHeight(int koma, int pixels) override;
  void SetScoreCaption(int colour, std::string_view text) override;
  void SetEnemyNamePlate(std::string_view name) override;
  void AnimationFrame() override;
  void Yield() override;

  // MatchScreen
  void ShowTurn(Int colour, std::string_view caption) override;
  void ShowCursorAt(int left, int top) override;
  void HideCursor() override;
  void SetPassPictureVisible(bool visible) override;
  void MovePassPicture(int top, int left) override;
  void SetWinPictureVisible(bool visible) override;
  void SetWinPictureTop(int top) override;
  void SetWinPictureLeft(int left) override;
  void ShowGameOver() override;
  void RunStoryAction() override;

  // StoryScreen
  void ShowStoryPicture(int holder) override;
  void SetCaption(std::string_view caption) override;
  void SetCaptionVisible(bool visible) override;
  void SetStoryScreenVisible(bool visible) override;
  void SetStandardWindowSize() override;
  void CopyMatchPictures(int match) override;
  void PlaceFightPicture(int top, int left, int width, int height) override;
  void SetFightPictureVisible(bool visible) override;
  void SetCaptionPointer(int phase) override;

  // The state the windows share, open for the other windows and for tests.
  BoardModel& board() { return board_; }
  Opponents& opponents() { return opponents_; }
  GameGlobals& globals() { return globals_; }
  MatchFlow& match() { return match_; }
  Story& story() { return story_; }

  // Controls, for the other windows and for tests.
  QWidget* client() const { return client_; }
  QWidget* board_image() const;
  QWidget* cursor_image() const;
  QLabel* caption_label() const { return label10_; }
  QWidget* story_screen() const;
  QLabel* turn_label() const { return label9_; }
  QLabel* enemy_label() const { return label8_; }
  QLabel* score_label(int colour) const { return colour == 1 ? label5_ : label6_; }
  QPushButton* quit_button() const { return command9_; }
  QPushButton* best_move_button() const { return command7_; }
  QLabel* wait_label() const { return label4_; }
  QLabel* help_label() const { return label14_; }
  QLabel* stage_select_dot() const { return label16_; }
  QLabel* rights_label() const { return label11_; }
  // The evaluation window while it is loaded, else nullptr.
  Form5* evaluation_window() const { return form5_loaded_ ? form5_.get() : nullptr; }
  Int AnalysisShown = kFalse;
  QLabel* quit_label() const { return label15_; }
  const ImageControl* piece(int koma) const { return koma_[static_cast<std::size_t>(koma)]; }
  const ImageControl* turn_picture() const { return image3_; }
  const ImageControl* pass_picture() const { return image23_; }
  const ImageControl* win_picture() const { return image24_; }
  const ImageControl* fight_picture() const { return image7_; }
  const ImageControl* portrait(int colour) const { return colour == 1 ? image11_ : image12_; }
  int shown_story_picture() const { return story_picture_; }
  const Picture& piece_picture(int colour) const { return se_image_[colour == 1 ? 1 : 2]; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void UnloadEvaluationWindow();
  void SetupPrologue();
  void PlaceCaption();

  GameGlobals& globals_;
  BoardModel board_{*this};
  GameWavePlayer sound_;
  Opponents opponents_{board_, sound_};
  MatchFlow match_{board_, opponents_, globals_, *this};
  Story story_{board_, globals_, *this};

  // The picture holders: the current piece pictures and the hint disc.
  std::array<Picture, 3> se_image_;
  Picture hintimg_;
  int story_picture_ = 0;

  QWidget* client_ = nullptr;
  BoardImage* image1_ = nullptr;
  std::array<ImageControl*, 64> koma_{};
  CursorImage* cursol_ = nullptr;
  ImageControl* image3_ = nullptr;
  ImageControl* image7_ = nullptr;
  ImageControl* image11_ = nullptr;
  ImageControl* image12_ = nullptr;
  ImageControl* image23_ = nullptr;
  ImageControl* image24_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* label8_ = nullptr;
  QLabel* label9_ = nullptr;
  ClickableLabel* label11_ = nullptr;
  QPushButton* command7_ = nullptr;
  std::unique_ptr<Form5> form5_;
  bool form5_loaded_ = false;
  ClickableLabel* label4_ = nullptr;
  ClickableLabel* label14_ = nullptr;
  ClickableLabel* label15_ = nullptr;
  QPushButton* command9_ = nullptr;
  StoryPictureBox* picture1_ = nullptr;
  ClickableLabel* label10_ = nullptr;
  ClickableLabel* label16_ = nullptr;
  QTimer timer4_;
};

}  // namespace pikarin
