/*
 * Story and match screens that turn each call into a short text entry in a shared log, keeping
 * only the state a test reads back: the current picture, caption, screen visibility and turn line.
 * NameOf gives pictures their log names by indexing a table with the picture's value.
 */
#include "support/recording_screens.h"

#include <array>

namespace pikarin {

std::string_view NameOf(StoryPicture picture) {
  // The table is indexed by the enum's underlying value, so its entries must stay in the same
  // order as StoryPicture's values, with a new picture's name inserted at its matching place.
  static constexpr std::array<std::string_view, 17> kNames = {"None",
                                                              "CastleNight",
                                                              "CastleLightning",
                                                              "HeroDawnHill",
                                                              "HeroName",
                                                              "HeroBeatenMoulds",
                                                              "BaronLooming",
                                                              "VictoryOverBaron",
                                                              "KingSendsAssassin",
                                                              "KingGrinning",
                                                              "KingKnowing",
                                                              "BrotherWounded",
                                                              "BrotherRain",
                                                              "BrotherRainLightning",
                                                              "GraveGreySky",
                                                              "WorldSaved",
                                                              "HeroSunset"};
  // Valid only for values 0 through 16, the table's size.
  return kNames[static_cast<std::size_t>(picture)];
}

void RecordingStoryScreen::ShowStoryPicture(StoryPicture shown) {
  picture = shown;
  // The picture is kept as the current one before being logged by name.
  log_.push_back("picture:" + std::string(NameOf(shown)));
}

void RecordingStoryScreen::SetCaption(std::string_view text) {
  // Copied, since a string_view does not own the text it points to and the test reads the caption
  // later.
  caption = std::string(text);
  log_.push_back("caption:" + caption);
}

void RecordingStoryScreen::SetCaptionVisible(bool visible) {
  // Caption visibility is only logged, not kept, unlike the whole screen's visibility below.
  log_.push_back(visible ? "caption:on" : "caption:off");
}

void RecordingStoryScreen::SetStoryScreenVisible(bool visible) {
  story_screen_visible = visible;
  log_.push_back(visible ? "screen:on" : "screen:off");
}

void RecordingStoryScreen::SetStandardWindowSize() {
  log_.push_back("size");
}

// The match number is written as given, with no check of its range.
void RecordingStoryScreen::CopyMatchPictures(int match) {
  log_.push_back("pictures:" + std::to_string(match));
}

void RecordingStoryScreen::SizeFightPicture(int parts) {
  // The dot branch is wrapped in std::string so both arms of the conditional have the same type.
  log_.push_back(parts == 0 ? std::string("fight:dot") : "fight:1/" + std::to_string(parts));
}

void RecordingStoryScreen::SetFightPictureVisible(bool visible) {
  log_.push_back(visible ? "fight:on" : "fight:off");
}

void RecordingStoryScreen::SetCaptionPointer(int phase) {
  log_.push_back("pointer:" + std::to_string(phase));
}

// The caption is kept as the current turn line, then logged after the side's number.
void RecordingMatchScreen::ShowTurn(Side side, std::string_view caption) {
  turn_line = std::string(caption);
  // Only two numbers are possible: Hero is written as 1 and any other side as 2.
  log_.push_back(std::string(side == Side::Hero ? "turn:1:" : "turn:2:") + turn_line);
}

void RecordingMatchScreen::ShowCursorOn(Square square) {
  // Coordinates are written in decimal, x then y, separated by a comma.
  log_.push_back("cursor:" + std::to_string(square.x) + "," + std::to_string(square.y));
}

void RecordingMatchScreen::HideCursor() {
  log_.push_back("cursor:off");
}

void RecordingMatchScreen::ShowPassNoticeOutOfView() {
  log_.push_back("pass:on");
}

void RecordingMatchScreen::MovePassNoticeIntoView() {
  log_.push_back("pass:seen");
}

void RecordingMatchScreen::HidePassNotice() {
  log_.push_back("pass:off");
}

void RecordingMatchScreen::ShowWinPicture() {
  log_.push_back("win:on");
}

void RecordingMatchScreen::HideWinPicture() {
  log_.push_back("win:off");
}

void RecordingMatchScreen::ShowGameOver() {
  log_.push_back("gameover");
}

}  // namespace pikarin
