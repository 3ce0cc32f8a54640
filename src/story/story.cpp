/*
 * Tells the story from a constant table of 37 steps, each tagged with a kind. Advance counts
 * story_step on and passes the old number to RunStep. RunStep dispatches on the kind: it shows a
 * caption, flashes a picture, sets up a match, returns to the story after one, or ends the
 * program. resting_picture_ and told_picture_ follow what the screen shows, so a reported caption
 * carries a picture only when it changed. Sound plays the music and effects, and Host's yields and
 * sleeps pace the flashes and the fight intro.
 */
#include "story/story.h"

#include <array>

#include "host/pauses.h"

namespace pikarin {
namespace {

enum class Kind { Caption, Flash, MatchSetUp, AfterMatch, End };

using enum StoryPicture;

// One row of the story: `picture` is where the screen rests afterwards (None keeps it), and
// `flash` is shown only briefly.
struct Step {
  Kind kind;
  StoryPicture picture;
  std::string_view caption;
  StoryPicture flash = None;  // for Flash steps
  int match = 0;              // 1..4, for match set-ups
};

// Indexed by step number 0 to 36; the match set-ups sit at 8, 12, 17 and 23, each followed by its
// AfterMatch step, and End is at 36.
constexpr std::array<Step, Story::kLastStep + 1> kSteps = {{
    {Kind::Flash, CastleNight, "ここはすべてのカビをつかさどるカビ大王の居城・・・",
     CastleLightning},
    {Kind::Caption, None, "ある日、カビ大王は世界征服をたくらみ・・・"},
    {Kind::Caption, None, "一瞬にして世界はカビに埋め尽くした・・・"},
    {Kind::Flash, CastleNight, "世界はカビ大王のものとなったと思われたそのとき･･･",
     CastleLightning},
    {Kind::Caption, None, "一人の勇者が立ち上がった・・・"},
    {Kind::Caption, HeroDawnHill, "赤いマントに身を包んだその彼の名は・・・"},
    {Kind::Caption, HeroName, "        ぴかりん!!"},
    {Kind::Caption, None, "彼は果敢にカビ大王に戦いを挑んだのだった・・・"},
    {Kind::MatchSetUp, None, "", None, 1},
    {Kind::AfterMatch, HeroBeatenMoulds, "各地のカビ軍団を撃破したぴかりん！"},
    {Kind::Caption, BaronLooming, "今、そんな彼の前に・・・"},
    {Kind::Caption, HeroBeatenMoulds, "強敵カビ男爵が立ちはだかる・・・"},
    {Kind::MatchSetUp, None, "", None, 2},
    {Kind::AfterMatch, VictoryOverBaron, "男爵との死闘の末、勝利を手にしたぴかりん"},
    {Kind::Caption, KingSendsAssassin, "これに危機を感じたカビ大王は、一人の刺客を送り込む・・・"},
    {Kind::Caption, KingGrinning, "カビ大王「これでぴかりんもおわりだ・・・」"},
    {Kind::Caption, KingKnowing, "カビ大王「ぴかりんにヤツは倒せない、なぜなら・・・」"},
    {Kind::MatchSetUp, None, "", None, 3},
    {Kind::AfterMatch, BrotherWounded, "刺客「よくやった、我が弟よ。残る敵はカビ大王ただ一人」"},
    {Kind::Caption, BrotherWounded, "刺客「気をつけろ…やつは強い・・・」"},
    {Kind::Caption, BrotherRain, "そう言い残し、兄は息を引き取った・・・"},
    {Kind::Flash, GraveGreySky, "運命のいたずらにより、実の兄との悲しい結末を向かえたぴかりん",
     BrotherRainLightning},
    {Kind::Caption, BrotherWounded,
     "涙をこらえ、いよいよカビ大王の居城「カビ菌城」へと乗り込むのであった…"},
    {Kind::MatchSetUp, None, "", None, 4},
    {Kind::AfterMatch, WorldSaved, "・・・"},
    {Kind::Caption, None, "すべてを終えたぴかりん・・・"},
    {Kind::Caption, None, "彼のおかげで、世界は救われた・・・"},
    {Kind::Caption, None, "彼は兄の墓を立て終え、世界が活気を取り戻しつつあるのを感じると・・・"},
    {Kind::Caption, HeroSunset, "黙ってみんなの前から姿を消した・・・"},
    {Kind::Caption, None,
     "しかし、世界が再び暗雲に覆われるとき、必ず彼は再び姿を現すであろう・・・"},
    {Kind::Caption, None, "・・・そう、必ず・・・"},
    {Kind::Caption, None, "--- 完 ---"},
    {Kind::Caption, None, "ぷろぐらむ　　ぴかりん大冒険ちーむ"},
    {Kind::Caption, None, "きゃらくたーでざいん　　ぴかりん大冒険ちーむ"},
    {Kind::Caption, None, "さんきゅー　ふぉー　ぷれいんぐ"},
    {Kind::Caption, None, "(C) 2026 ぴかりん大冒険ちーむ"},
    {Kind::End, None, ""},
}};

// The opponent of match m is at index m.
constexpr std::array<std::string_view, 7> kNames = {
    "ぴかりん", "カビ隊長", "カビ男爵", "謎の刺客", "カビ大王", "カビ菌城", "ぴかりん大冒険"};

}  // namespace

// Numbers outside 0..kLastStep give an empty caption rather than reading past the table.
std::string_view StepCaption(int n) {
  if (n < 0 || n > Story::kLastStep) return {};
  return kSteps[static_cast<std::size_t>(n)].caption;
}

std::span<const std::string_view> StoryNames() {
  return kNames;
}

StoryPicture StepPicture(int n) {
  if (n < 0 || n > Story::kLastStep) return None;
  return kSteps[static_cast<std::size_t>(n)].picture;
}

// The counter moves on before the step runs, so the step's own work already sees the next number.
// Numbers outside 0..36 only count on; for example, -5 becomes -4 and nothing runs.
void Story::Advance() {
  const int n = story_step;
  // The last number the step counter can hold stays put: there is no step there to run.
  if (n == kHighestStep) return;
  story_step = n + 1;
  if (n >= 0 && n <= kLastStep) RunStep(n);
}

void Story::RunStep(int n) {
  const Step& step = kSteps[static_cast<std::size_t>(n)];
  switch (step.kind) {
    case Kind::Caption:
      ShowRestingPicture(step.picture);
      screen_.SetCaption(step.caption);
      ReportCaption(step.caption);
      break;
    case Kind::Flash:
      // Only step 0 sets its resting picture before flashing. Steps 3 and 21 flash over whatever
      // is already shown and rest on their picture afterwards.
      if (n == 0) ShowRestingPicture(step.picture);
      screen_.SetCaption(step.caption);
      Flash(step.flash, step.picture);
      ReportCaption(step.caption);
      break;
    case Kind::MatchSetUp:
      SetUpMatch(step.match);
      break;
    case Kind::AfterMatch:
      // Step 24 follows match 4. The new piece is played first and its loop set afterwards, as in
      // SetUpMatch; music::SetLoop restarts a playing piece with the new count.
      if (n == 24) {
        sound_.LoadMusic("daremo.mid");
        sound_.PlayMusic();
        sound_.SetMusicLoop(-1);
      }
      ShowStoryAgain(step.picture, step.caption);
      ReportCaption(step.caption);
      break;
    case Kind::End:
      host_.EndProgram();
      break;
  }
}

void Story::ShowRestingPicture(StoryPicture picture) {
  // None leaves both the screen and resting_picture_ untouched.
  if (picture == None) return;
  screen_.ShowStoryPicture(picture);
  resting_picture_ = picture;
}

void Story::ReportCaption(std::string_view caption) {
  // Example: at step 5 the screen rests on HeroDawnHill while CastleNight was last told, so
  // HeroDawnHill is sent. Step 7 has no picture, so it sends None. told_picture_ is updated even
  // when no report is set.
  const StoryPicture picture = resting_picture_ != told_picture_ ? resting_picture_ : None;
  told_picture_ = resting_picture_;
  if (report_ != nullptr) report_->Send(StoryTold{std::string(caption), picture});
}

void Story::Flash(StoryPicture flash_picture, StoryPicture resting_picture) {
  screen_.ShowStoryPicture(flash_picture);
  sound_.PlayEffect("kaminari.wav");
  // The flash lasts as long as this one yield, which draws it.
  host_.Yield();
  ShowRestingPicture(resting_picture);
}

// Order: the story and caption hide, the window is resized, pictures are copied and the opponent
// is named from kNames[match]. Then the music starts, the callback runs, and the fight intro plays
// last.
void Story::SetUpMatch(int match) {
  screen_.SetCaptionVisible(false);
  screen_.SetStoryScreenVisible(false);
  screen_.SetStandardWindowSize();
  screen_.CopyMatchPictures(match);
  match_.SetUpMatch(match, std::string(kNames[static_cast<std::size_t>(match)]));
  // Matches 1 to 3 play whatever piece is loaded: the main window loaded "spain.mid".
  if (match == 4) sound_.LoadMusic("hajou.mid");
  sound_.PlayMusic();
  sound_.SetMusicLoop(-1);
  if (match_set_up_) match_set_up_();
  FightIntro();
}

void Story::ShowStoryAgain(StoryPicture picture, std::string_view caption) {
  screen_.SetStoryScreenVisible(true);
  screen_.SetCaption(caption);
  screen_.SetCaptionVisible(true);
  ShowRestingPicture(picture);
}

void Story::FightIntro() {
  // The first yield lets the hidden story screen be drawn away before the dot appears. The intro
  // lasts five kFightPictureGrowsMs waits plus kFightPictureWholeMs.
  host_.Yield();
  screen_.SizeFightPicture(0);
  screen_.SetFightPictureVisible(true);
  // A fifth of its size, a quarter, a third, a half, the whole.
  for (int i = 5; i >= 1; --i) {
    screen_.SizeFightPicture(i);
    host_.Yield();
    host_.Sleep(kFightPictureGrowsMs);
    if (i == 1) {
      sound_.PlayEffect("fight.wav");
      host_.Sleep(kFightPictureWholeMs);
    }
  }
  screen_.SetFightPictureVisible(false);
}

void Story::CaptionPointerTick() {
  // Shows the current phase and then flips it, so successive ticks alternate 0, 1, 0.
  screen_.SetCaptionPointer(pointer_phase);
  pointer_phase = 1 - pointer_phase;
}

}  // namespace pikarin
