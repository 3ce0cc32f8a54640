#include "story/story.h"

#include <array>

#include "platform/event_loop.h"
#include "platform/program_end.h"
#include "sound/music.h"
#include "sound/wave.h"

namespace pikarin {
namespace {

enum class Kind { Caption, Flash, MatchSetUp, AfterMatch, End };

struct Step {
  Kind kind;
  int picture;  // the holder PictureN shown, 0 to keep the current one
  std::string_view caption;
  int flash = 0;  // the flash picture, for Flash steps
  int match = 0;  // 1..4, for match set-ups
};

constexpr std::array<Step, Story::kLastStep + 1> kSteps = {{
    {Kind::Flash, 2, "ここはすべてのカビをつかさどるカビ大王の居城・・・", 3},
    {Kind::Caption, 0, "ある日、カビ大王は世界征服をたくらみ・・・"},
    {Kind::Caption, 0, "一瞬にして世界はカビに埋め尽くした・・・"},
    {Kind::Flash, 2, "世界はカビ大王のものとなったと思われたそのとき･･･", 3},
    {Kind::Caption, 0, "一人の勇者が立ち上がった・・・"},
    {Kind::Caption, 4, "赤いマントに身を包んだその彼の名は・・・"},
    {Kind::Caption, 5, "        ぴかりん!!"},
    {Kind::Caption, 0, "彼は果敢にカビ大王に戦いを挑んだのだった・・・"},
    {Kind::MatchSetUp, 0, "", 0, 1},
    {Kind::AfterMatch, 6, "各地のカビ軍団を撃破したぴかりん！"},
    {Kind::Caption, 7, "今、そんな彼の前に・・・"},
    {Kind::Caption, 6, "強敵カビ男爵が立ちはだかる・・・"},
    {Kind::MatchSetUp, 0, "", 0, 2},
    {Kind::AfterMatch, 13, "男爵との死闘の末、勝利を手にしたぴかりん"},
    {Kind::Caption, 14, "これに危機を感じたカビ大王は、一人の刺客を送り込む・・・"},
    {Kind::Caption, 15, "カビ大王「これでぴかりんもおわりだ・・・」"},
    {Kind::Caption, 16, "カビ大王「ぴかりんにヤツは倒せない、なぜなら・・・」"},
    {Kind::MatchSetUp, 0, "", 0, 3},
    {Kind::AfterMatch, 11, "刺客「よくやった、我が弟よ。残る敵はカビ大王ただ一人」"},
    {Kind::Caption, 11, "刺客「気をつけろ…やつは強い・・・」"},
    {Kind::Caption, 8, "そう言い残し、兄は息を引き取った・・・"},
    {Kind::Flash, 10, "運命のいたずらにより、実の兄との悲しい結末を向かえたぴかりん", 9},
    {Kind::Caption, 11, "涙をこらえ、いよいよカビ大王の居城「カビ菌城」へと乗り込むのであった…"},
    {Kind::MatchSetUp, 0, "", 0, 4},
    {Kind::AfterMatch, 12, "・・・"},
    {Kind::Caption, 0, "すべてを終えたぴかりん・・・"},
    {Kind::Caption, 0, "彼のおかげで、世界は救われた・・・"},
    {Kind::Caption, 0, "彼は兄の墓を立て終え、世界が活気を取り戻しつつあるのを感じると・・・"},
    {Kind::Caption, 17, "黙ってみんなの前から姿を消した・・・"},
    {Kind::Caption, 0, "しかし、世界が再び暗雲に覆われるとき、必ず彼は再び姿を現すであろう・・・"},
    {Kind::Caption, 0, "・・・そう、必ず・・・"},
    {Kind::Caption, 0, "--- 完 ---"},
    {Kind::Caption, 0, "ぷろぐらむ　　ぴかりん大冒険ちーむ"},
    {Kind::Caption, 0, "きゃらくたーでざいん　　ぴかりん大冒険ちーむ"},
    {Kind::Caption, 0, "さんきゅー　ふぉー　ぷれいんぐ"},
    {Kind::Caption, 0, "(C) 2026 ぴかりん大冒険ちーむ"},
    {Kind::End, 0, ""},
}};

constexpr std::array<std::string_view, 5> kEnemyNames = {"", "カビ隊長", "カビ男爵", "謎の刺客",
                                                         "カビ大王"};

}  // namespace

std::string_view StepCaption(int n) {
  if (n < 0 || n > Story::kLastStep) return {};
  return kSteps[static_cast<std::size_t>(n)].caption;
}

void Story::Advance() {
  const int n = Mes;
  // The last number the step counter can hold stays put: there is no step there to run.
  if (n == 32767) return;
  Mes = static_cast<Int>(n + 1);
  if (n >= 0 && n <= kLastStep) RunStep(n);
}

void Story::RunStep(int n) {
  const Step& step = kSteps[static_cast<std::size_t>(n)];
  switch (step.kind) {
    case Kind::Caption:
      if (step.picture != 0) screen_.ShowStoryPicture(step.picture);
      screen_.SetCaption(step.caption);
      break;
    case Kind::Flash:
      if (n == 0) screen_.ShowStoryPicture(step.picture);
      screen_.SetCaption(step.caption);
      Flash(step.flash, step.picture);
      break;
    case Kind::MatchSetUp:
      SetUpMatch(step.match);
      break;
    case Kind::AfterMatch:
      if (n == 24) {
        MTReadFile("daremo.mid");
        MTPlay();
        MTSetLoop(-1);
      }
      ShowStoryAgain(step.picture, step.caption);
      break;
    case Kind::End:
      platform::EndProgram();
      break;
  }
}

void Story::Flash(int flash_holder, int resting_holder) {
  screen_.ShowStoryPicture(flash_holder);
  PlayWave("kaminari.wav", 0);
  platform::Yield();
  screen_.ShowStoryPicture(resting_holder);
}

void Story::SetUpMatch(int match) {
  screen_.SetCaptionVisible(false);
  screen_.SetStoryScreenVisible(false);
  screen_.SetStandardWindowSize();
  screen_.CopyMatchPictures(match);
  board_.ShowMoves = kTrue;
  board_.EnemyName = std::string(kEnemyNames[static_cast<std::size_t>(match)]);
  board_.MatchOver = kFalse;
  globals_.Stage = static_cast<Int>(match);
  board_.NewBoard();
  if (match == 4) MTReadFile("hajou.mid");
  MTPlay();
  MTSetLoop(-1);
  FightIntro();
}

void Story::ShowStoryAgain(int holder, std::string_view caption) {
  screen_.SetStoryScreenVisible(true);
  screen_.SetCaption(caption);
  screen_.SetCaptionVisible(true);
  screen_.ShowStoryPicture(holder);
}

void Story::FightIntro() {
  platform::Yield();
  screen_.PlaceFightPicture(272, 200, 1, 1);
  screen_.SetFightPictureVisible(true);
  for (int i = 5; i >= 1; --i) {
    screen_.PlaceFightPicture(272, 200, 200 / i, 60 / i);
    platform::Yield();
    platform::Sleep(100);
    if (i == 1) {
      PlayWave("fight.wav", 0);
      platform::Sleep(1000);
    }
  }
  screen_.SetFightPictureVisible(false);
}

void Story::CaptionPointerTick() {
  screen_.SetCaptionPointer(CursorPhase);
  CursorPhase = CursorPhase == 0 ? Int{1} : Int{0};
}

}  // namespace pikarin
