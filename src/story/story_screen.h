#pragma once

#include <string_view>

namespace pikarin {

// What the story needs of the main window.
class StoryScreen {
 public:
  virtual ~StoryScreen() = default;

  // Picture1 shows the picture of the holder PictureN (2..17).
  virtual void ShowStoryPicture(int holder) = 0;
  virtual void SetCaption(std::string_view caption) = 0;  // Label10
  virtual void SetCaptionVisible(bool visible) = 0;
  // Picture1, which covers the board while shown.
  virtual void SetStoryScreenVisible(bool visible) = 0;
  // The main window's outer size of 9075 x 9075 twips.
  virtual void SetStandardWindowSize() = 0;
  // Image11, seImage(1), seImage(2) and Image12 take the pictures of match 1..4.
  virtual void CopyMatchPictures(int match) = 0;
  // Image7, the fight picture, in window pixels.
  virtual void PlaceFightPicture(int top, int left, int width, int height) = 0;
  virtual void SetFightPictureVisible(bool visible) = 0;
  // Label10's mouse pointer: Image21's picture (phase 0) or Image22's (phase 1).
  virtual void SetCaptionPointer(int phase) = 0;
};

}  // namespace pikarin
