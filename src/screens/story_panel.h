// The story panel: the story screen over the main window, and the fight picture.
#pragma once

#include <QCursor>
#include <QTimer>
#include <array>
#include <functional>

#include "screens/controls.h"
#include "story/story_screen.h"

namespace pikarin {

class BoardPanel;
class StoryPictureBox;

// The story screen, which covers the board while it is shown: its picture, the caption the
// player clicks on to read on with its bobbing pointer, and the dot in its corner (the hidden
// stage select); and the fight picture that opens a match over the board. The game draws on it
// as its story screen. It is built onto the main window's client area over the board panel.
class StoryPanel final : public StoryScreen {
 public:
  // What the player does on the panel, which the main window hands on to the game.
  struct PlayerInput {
    std::function<void()> caption_clicked;
    std::function<void()> stage_dot_clicked;
    // Every half second while the panel exists: the caption's pointer may bob.
    std::function<void()> pointer_tick;
  };
  // What the panel asks of the rest of the window: the match pictures belong to the board, the
  // window's size to the window.
  StoryPanel(QWidget* client, BoardPanel& board, std::function<void()> set_standard_window_size,
             PlayerInput input);
  ~StoryPanel() override;

  // The prologue as the window opens: the story screen over the whole client area, the
  // prologue's picture and caption, and the pointer bobbing.
  void ShowPrologue();
  // Names the panel's controls for screen readers; the stage select stays hidden from them.
  void DescribeForScreenReaders();

  bool shown() const;
  StoryPicture shown_story_picture() const { return shown_story_picture_; }

  // --- the story (StoryScreen) ---
  void ShowStoryPicture(StoryPicture picture) override;
  void SetCaption(std::string_view caption) override;
  void SetCaptionVisible(bool visible) override;
  void SetStoryScreenVisible(bool visible) override;
  void SetStandardWindowSize() override;
  void CopyMatchPictures(int match) override;
  void SizeFightPicture(int parts) override;
  void SetFightPictureVisible(bool visible) override;
  void SetCaptionPointer(int phase) override;

  // Controls, for the window and for tests.
  QWidget* story_screen() const;
  QLabel* caption() const { return caption_; }
  QLabel* stage_dot() const { return stage_dot_; }
  const ImageControl* fight_picture() const { return fight_picture_; }

 private:
  // The caption's box fits its lines, at the bottom of the picture.
  void PlaceCaption();

  QWidget* client_;
  BoardPanel& board_;
  std::function<void()> set_standard_window_size_;
  StoryPicture shown_story_picture_ = StoryPicture::None;
  ImageControl* fight_picture_ = nullptr;
  StoryPictureBox* story_screen_ = nullptr;
  ClickableLabel* caption_ = nullptr;
  ClickableLabel* stage_dot_ = nullptr;
  // The caption's two mouse pointers, and the timer that swaps them.
  std::array<QCursor, 2> caption_pointers_;
  QTimer caption_pointer_timer_;
};

}  // namespace pikarin
