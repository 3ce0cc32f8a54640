/*
 * Maps each story picture to its file and a Japanese screen-reader description. The table is built
 * once, on first use, and both lookups read it. A picture with no entry, such as None, gives an
 * empty picture or an empty string.
 */
#include "screens/story_pictures.h"

#include <QString>
#include <map>

namespace pikarin {
namespace {

// Each story picture: its file, and what it shows, for screen readers.
struct StoryPictureEntry {
  Picture picture;
  // A UTF-16 literal with static storage, so the pointer stays valid for the program's life.
  const char16_t* description;
};
const std::map<StoryPicture, StoryPictureEntry>& StoryPictures() {
  using enum StoryPicture;
  // A function-local static: it is built on the first call and shared by every later call. None
  // has no entry here.
  static const std::map<StoryPicture, StoryPictureEntry> pictures = {
      {CastleNight,
       {Picture("story_castle_night.svg"),
        u"夜の岩山にそびえるカビ大王の城。カビの胞子が舞っている"}},
      {CastleLightning, {Picture("story_castle_lightning.svg"), u"稲妻に照らされたカビ大王の城"}},
      {HeroDawnHill,
       {Picture("story_hero_dawn_hill.svg"), u"夜明けの丘に立つ、赤いマントの小さな後ろ姿"}},
      {HeroName, {Picture("story_hero_name.svg"), u"マントをなびかせ、こちらを向くぴかりん"}},
      {HeroBeatenMoulds,
       {Picture("story_hero_beaten_moulds.svg"),
        u"倒したカビたちの上に立つぴかりん。地平線にシルクハットのカビ男爵の影"}},
      {BaronLooming, {Picture("story_baron_looming.svg"), u"ぴかりんの前に立ちはだかる黒い影"}},
      {VictoryOverBaron,
       {Picture("story_victory_over_baron.svg"), u"勝ったぴかりんと、転がっていく男爵の帽子"}},
      {KingSendsAssassin,
       {Picture("story_king_sends_assassin.svg"), u"玉座のカビ大王が影のような刺客を送り出す"}},
      {KingGrinning, {Picture("story_king_grinning.svg"), u"にやりと笑うカビ大王"}},
      {KingKnowing, {Picture("story_king_knowing.svg"), u"半分影に沈んだ、意味ありげなカビ大王"}},
      {BrotherWounded,
       {Picture("story_brother_wounded.svg"),
        u"傷ついて横たわる兄が、ひざまずくぴかりんに地平線のカビ大王の城を指さす"}},
      {BrotherRain, {Picture("story_brother_rain.svg"), u"目を閉じた兄と、雨の中のぴかりん"}},
      {BrotherRainLightning,
       {Picture("story_brother_rain_lightning.svg"), u"稲妻に照らされた雨の中の二人"}},
      {GraveGreySky,
       {Picture("story_grave_grey_sky.svg"), u"灰色の空の下、小さな墓を去るぴかりん"}},
      {WorldSaved,
       {Picture("story_world_saved.svg"), u"緑のよみがえった世界。遠くでカビ大王の城が崩れていく"}},
      {HeroSunset, {Picture("story_hero_sunset.svg"), u"夕日に向かって歩いていくぴかりん"}},
  };
  return pictures;
}

}  // namespace

Picture StoryPictureFile(StoryPicture picture) {
  const auto& pictures = StoryPictures();
  const auto it = pictures.find(picture);
  // find is needed because the map is const, and operator[] would insert a missing key rather than
  // report it.
  return it == pictures.end() ? Picture() : it->second.picture;
}

std::string StoryPictureDescription(StoryPicture picture) {
  const auto& pictures = StoryPictures();
  const auto it = pictures.find(picture);
  // Goes through QString to turn the UTF-16 text into the UTF-8 bytes that std::string carries.
  return it == pictures.end() ? std::string()
                              : QString::fromUtf16(it->second.description).toStdString();
}

}  // namespace pikarin
