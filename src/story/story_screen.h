#pragma once

#include <string_view>

namespace pikarin {

// The pictures of the story, each shown from the top-left corner of the story screen.
enum class StoryPicture {
  None,                  // keep the picture shown
  CastleNight,           // the mould king's castle on its crag at night
  CastleLightning,       // the same, lit by lightning
  HeroDawnHill,          // a small caped figure on a hill at dawn
  HeroName,              // the hero facing us: his name screen
  HeroBeatenMoulds,      // the hero on the beaten moulds, the baron rising behind him
  BaronLooming,          // a dark silhouette looming over the hero
  VictoryOverBaron,      // the baron's top hat rolling away
  KingSendsAssassin,     // the worried king sends a shadowy figure out
  KingGrinning,          // the king grinning
  KingKnowing,           // the king, half in shadow, knowing
  BrotherWounded,        // the unmasked brother points the hero to the castle
  BrotherRain,           // the brother's eyes closed, the hero alone in the rain
  BrotherRainLightning,  // the same under a lightning flash
  GraveGreySky,          // the hero walking away from a small grave
  WorldSaved,            // a bright green world returning
  HeroSunset,            // the hero walking toward the horizon at sunset
};

// What the story needs of the main window.
class StoryScreen {
 public:
  virtual ~StoryScreen() = default;

  // The story screen shows `picture` (never None).
  virtual void ShowStoryPicture(StoryPicture picture) = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual void SetCaptionVisible(bool visible) = 0;
  // The story screen, which covers the board while shown.
  virtual void SetStoryScreenVisible(bool visible) = 0;
  // The main window's standard size.
  virtual void SetStandardWindowSize() = 0;
  // The hero's portrait and piece and the opponent's of match 1..4 take their places.
  virtual void CopyMatchPictures(int match) = 0;
  // The fight picture, grown from its top-left corner to 1/`parts` of its full size (0: a dot).
  virtual void SizeFightPicture(int parts) = 0;
  virtual void SetFightPictureVisible(bool visible) = 0;
  // The caption's mouse pointer: the triangle down on its bar (phase 0) or raised (phase 1).
  virtual void SetCaptionPointer(int phase) = 0;
};

}  // namespace pikarin
