#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/match_screen.h"
#include "story/story_screen.h"

namespace pikarin {

// The name of a story picture, as the recording screens write it ("CastleNight").
std::string_view NameOf(StoryPicture picture);

// A story screen that writes down what it is asked to do: "picture:CastleNight",
// "caption:…", "caption:on", "screen:off", "size", "pictures:4", "fight:1/5" (0: "fight:dot"),
// "fight:on", "pointer:1".
class RecordingStoryScreen final : public StoryScreen {
 public:
  explicit RecordingStoryScreen(std::vector<std::string>& log) : log_(log) {}

  void ShowStoryPicture(StoryPicture shown) override;
  void SetCaption(std::string_view text) override;
  void SetCaptionVisible(bool visible) override;
  void SetStoryScreenVisible(bool visible) override;
  void SetStandardWindowSize() override;
  void CopyMatchPictures(int match) override;
  void SizeFightPicture(int parts) override;
  void SetFightPictureVisible(bool visible) override;
  void SetCaptionPointer(int phase) override;

  // What a window would show now.
  StoryPicture picture = StoryPicture::None;
  std::string caption;
  bool story_screen_visible = true;

 private:
  std::vector<std::string>& log_;
};

// A match screen that writes down what it is asked to do: "turn:2:カビ隊長思考中・・・",
// "cursor:2,2" (column, row), "cursor:off", "pass:on" (out of view), "pass:seen", "pass:off",
// "win:on", "win:off", "gameover".
class RecordingMatchScreen final : public MatchScreen {
 public:
  explicit RecordingMatchScreen(std::vector<std::string>& log) : log_(log) {}

  void ShowTurn(Side side, std::string_view caption) override;
  void ShowCursorOn(Square square) override;
  void HideCursor() override;
  void ShowPassNoticeOutOfView() override;
  void MovePassNoticeIntoView() override;
  void HidePassNotice() override;
  void ShowWinPicture() override;
  void HideWinPicture() override;
  void ShowGameOver() override;

  std::string turn_line;

 private:
  std::vector<std::string>& log_;
};

}  // namespace pikarin
