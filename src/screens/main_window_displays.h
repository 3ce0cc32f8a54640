// The three screens through which the game draws on the main window. Each is a small adapter
// over the window's controls; only the main window creates them.
#pragma once

#include "screens/main_window.h"

namespace pikarin {

// The board: the 64 piece images, the two piece counts and the opponent's name plate.
class MainWindow::BoardDisplay final : public BoardView {
 public:
  explicit BoardDisplay(MainWindow& window) : window_(window) {}

  void SetPiecePicture(int piece, PiecePicture picture) override;
  void SetPieceVisible(int piece, bool visible) override;
  void SetPieceSize(int piece, int size) override;
  void SetScoreCaption(int colour, std::string_view text) override;
  void SetEnemyNamePlate(std::string_view name) override;

 private:
  MainWindow& window_;
};

// The match: the turn line, the square cursor, the pass notice, the win picture and the
// game-over window.
class MainWindow::MatchDisplay final : public MatchScreen {
 public:
  explicit MatchDisplay(MainWindow& window) : window_(window) {}

  void ShowTurn(Int colour, std::string_view caption) override;
  void ShowCursorOn(Square square) override;
  void HideCursor() override;
  void ShowPassNoticeOutOfView() override;
  void MovePassNoticeIntoView() override;
  void HidePassNotice() override;
  void ShowWinPicture() override;
  void HideWinPicture() override;
  void ShowGameOver() override;

 private:
  MainWindow& window_;
};

// The story: the story screen with its picture and caption, the match pictures, the fight
// picture and the caption's pointer.
class MainWindow::StoryDisplay final : public StoryScreen {
 public:
  explicit StoryDisplay(MainWindow& window) : window_(window) {}

  void ShowStoryPicture(StoryPicture picture) override;
  void SetCaption(std::string_view caption) override;
  void SetCaptionVisible(bool visible) override;
  void SetStoryScreenVisible(bool visible) override;
  void SetStandardWindowSize() override;
  void CopyMatchPictures(int match) override;
  void SizeFightPicture(int parts) override;
  void SetFightPictureVisible(bool visible) override;
  void SetCaptionPointer(int phase) override;

 private:
  MainWindow& window_;
};

}  // namespace pikarin
