#include <QApplication>

#include "game_fixture.h"
#include "story/story.h"

namespace pikarin {
namespace {

// A story screen that writes down what it is asked to do.
class RecordingStoryScreen : public StoryScreen {
 public:
  void ShowStoryPicture(int holder) override { log.push_back("picture:" + std::to_string(holder)); }
  void SetCaption(std::string_view caption) override {
    log.push_back("caption:" + std::string(caption));
  }
  void SetCaptionVisible(bool visible) override {
    log.push_back(visible ? "caption:on" : "caption:off");
  }
  void SetStoryScreenVisible(bool visible) override {
    log.push_back(visible ? "screen:on" : "screen:off");
  }
  void SetStandardWindowSize() override { log.push_back("size"); }
  void CopyMatchPictures(int match) override { log.push_back("pictures:" + std::to_string(match)); }
  void PlaceFightPicture(int top, int left, int width, int height) override {
    log.push_back("fight:" + std::to_string(top) + "," + std::to_string(left) + "," +
                  std::to_string(width) + "x" + std::to_string(height));
  }
  void SetFightPictureVisible(bool visible) override {
    log.push_back(visible ? "fight:on" : "fight:off");
  }
  void SetCaptionPointer(int phase) override { log.push_back("pointer:" + std::to_string(phase)); }
  std::vector<std::string> log;
};

// The board view of the same test notes when the board is reset, to check what came before.
class ResetWatchingView : public NullBoardView {
 public:
  explicit ResetWatchingView(std::vector<std::string>& log) : log_(log) {}
  void SetEnemyNamePlate(std::string_view name) override {
    log_.push_back("newboard:" + std::string(name));
  }

 private:
  std::vector<std::string>& log_;
};

class StorySequence : public ::testing::Test {
 protected:
  StorySequence() { board_.ShowMoves = kFalse; }
  // Everything the step did, screen and sound in one order.
  std::vector<std::string> Run(int n) {
    story_.Mes = static_cast<Int>(n);
    screen_.log.clear();
    sounds_.Clear();
    yields_at_.clear();
    story_.Advance();
    return screen_.log;
  }

  platform::TestClock clock_;
  ScopedSoundLog sounds_;
  std::vector<std::size_t> yields_at_;
  RecordingStoryScreen screen_;
  ResetWatchingView view_{screen_.log};
  BoardModel board_{view_};
  GameGlobals globals_;
  Story story_{board_, globals_, screen_};
};

TEST_F(StorySequence, FlashShowsTheLightningForOneYieldWithThunder) {
  EXPECT_EQ(Run(0), (std::vector<std::string>{
                        "picture:2", "caption:ここはすべてのカビをつかさどるカビ大王の居城・・・",
                        "picture:3", "picture:2"}));
  EXPECT_EQ(sounds_.entries(), (std::vector<std::string>{"wave:kaminari.wav"}));
  EXPECT_EQ(clock_.Yields(), 1);
  EXPECT_EQ(Run(3),
            (std::vector<std::string>{"caption:世界はカビ大王のものとなったと思われたそのとき･･･",
                                      "picture:3", "picture:2"}));
  EXPECT_EQ(Run(21), (std::vector<std::string>{
                         "caption:運命のいたずらにより、実の兄との悲しい結末を向かえたぴかりん",
                         "picture:9", "picture:10"}));
  EXPECT_EQ(sounds_.entries(), (std::vector<std::string>{"wave:kaminari.wav"}));
}

// A match set-up: story screen away, pictures copied before the board is reset with the new
// name, music, then the fight picture growing from its corner.
TEST_F(StorySequence, MatchSetUpInItsOrderWithTheFightPicture) {
  clock_.Clear();
  const auto log = Run(23);
  EXPECT_EQ(log, (std::vector<std::string>{"caption:off", "screen:off", "size", "pictures:4",
                                           "newboard:カビ大王", "fight:272,200,1x1", "fight:on",
                                           "fight:272,200,40x12", "fight:272,200,50x15",
                                           "fight:272,200,66x20", "fight:272,200,100x30",
                                           "fight:272,200,200x60", "fight:off"}));
  EXPECT_EQ(sounds_.entries(), (std::vector<std::string>{"music:read:hajou.mid", "music:play",
                                                         "music:loop:-1", "wave:fight.wav"}));
  EXPECT_EQ(clock_.Sleeps(), (std::vector<std::int32_t>{100, 100, 100, 100, 100, 1000}));
  EXPECT_EQ(globals_.Stage, 4);
  EXPECT_EQ(board_.EnemyName, "カビ大王");
  EXPECT_EQ(board_.ShowMoves, kTrue);
  EXPECT_EQ(board_.MatchOver, kFalse);
}

TEST_F(StorySequence, FirstThreeMatchesPlayWhateverPieceIsLoaded) {
  for (const auto& [step, stage, name] :
       {std::tuple{8, 1, "カビ隊長"}, std::tuple{12, 2, "カビ男爵"},
        std::tuple{17, 3, "謎の刺客"}}) {
    board_.MatchOver = kTrue;
    Run(step);
    EXPECT_EQ(globals_.Stage, stage);
    EXPECT_EQ(board_.EnemyName, name);
    EXPECT_EQ(board_.MatchOver, kFalse);
    EXPECT_EQ(sounds_.With("music:"), (std::vector<std::string>{"music:play", "music:loop:-1"}))
        << step;
  }
}

TEST_F(StorySequence, AfterMatchStepsShowTheStoryAgainAndTheEndingStartsItsMusic) {
  EXPECT_EQ(Run(9),
            (std::vector<std::string>{"screen:on", "caption:各地のカビ軍団を撃破したぴかりん！",
                                      "caption:on", "picture:6"}));
  EXPECT_TRUE(sounds_.entries().empty());
  Run(24);
  EXPECT_EQ(sounds_.entries(),
            (std::vector<std::string>{"music:read:daremo.mid", "music:play", "music:loop:-1"}));
}

TEST_F(StorySequence, StepNumbersOutsideTheStoryOnlyCountUp) {
  story_.Mes = -3;
  for (int click = 0; click < 3; ++click) {
    story_.Advance();
    EXPECT_TRUE(screen_.log.empty());
  }
  story_.Advance();
  EXPECT_EQ(screen_.log.front(), "picture:2") << "the fourth click runs step 0";
  EXPECT_EQ(story_.Mes, 1);

  story_.Mes = 40;
  screen_.log.clear();
  for (int click = 0; click < 5; ++click) story_.Advance();
  EXPECT_TRUE(screen_.log.empty());
  EXPECT_EQ(story_.Mes, 45);

  // The last number the counter can hold does not wrap round to a negative step.
  story_.Mes = 32767;
  story_.Advance();
  EXPECT_EQ(story_.Mes, 32767);
  EXPECT_TRUE(screen_.log.empty());
}

TEST_F(StorySequence, LastStepEndsTheProgram) {
  int ends = 0;
  platform::ScopedEndHook hook([&] { ++ends; });
  Run(35);
  EXPECT_EQ(ends, 0);
  Run(36);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(screen_.log.empty());
}

TEST_F(StorySequence, CaptionPointerBobsBetweenItsTwoPictures) {
  for (int tick = 0; tick < 4; ++tick) story_.CaptionPointerTick();
  EXPECT_EQ(screen_.log,
            (std::vector<std::string>{"pointer:0", "pointer:1", "pointer:0", "pointer:1"}));
}

// Captions and pictures of the plain steps, as the real window shows them.
struct CaptionStep {
  int step;
  int picture;
  const char* caption;
  friend void PrintTo(const CaptionStep& s, std::ostream* os) { *os << "step " << s.step; }
};

class StoryWindow : public GameTest, public ::testing::WithParamInterface<CaptionStep> {};

TEST_P(StoryWindow, ShowsTheCaptionOverItsPicture) {
  const CaptionStep& s = GetParam();
  RunStep(s.step);
  EXPECT_EQ(form_->caption_label()->text().remove(QLatin1Char('\n')).toStdString(), s.caption);
  EXPECT_EQ(form_->shown_story_picture(), s.picture);
  EXPECT_TRUE(form_->story_screen()->isVisible());
  EXPECT_EQ(form_->story().Mes, s.step + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StoryWindow,
    ::testing::Values(
        CaptionStep{1, 2, "ある日、カビ大王は世界征服をたくらみ・・・"},
        CaptionStep{5, 4, "赤いマントに身を包んだその彼の名は・・・"},
        CaptionStep{6, 5, "        ぴかりん!!"}, CaptionStep{10, 7, "今、そんな彼の前に・・・"},
        CaptionStep{11, 6, "強敵カビ男爵が立ちはだかる・・・"},
        CaptionStep{13, 13, "男爵との死闘の末、勝利を手にしたぴかりん"},
        CaptionStep{14, 14, "これに危機を感じたカビ大王は、一人の刺客を送り込む・・・"},
        CaptionStep{15, 15, "カビ大王「これでぴかりんもおわりだ・・・」"},
        CaptionStep{16, 16, "カビ大王「ぴかりんにヤツは倒せない、なぜなら・・・」"},
        CaptionStep{18, 11, "刺客「よくやった、我が弟よ。残る敵はカビ大王ただ一人」"},
        CaptionStep{19, 11, "刺客「気をつけろ…やつは強い・・・」"},
        CaptionStep{20, 8, "そう言い残し、兄は息を引き取った・・・"},
        CaptionStep{22, 11,
                    "涙をこらえ、いよいよカビ大王の居城「カビ菌城」へと乗り込むのであった…"},
        CaptionStep{24, 12, "・・・"}, CaptionStep{28, 17, "黙ってみんなの前から姿を消した・・・"},
        CaptionStep{31, 2, "--- 完 ---"}, CaptionStep{34, 2, "さんきゅー　ふぉー　ぷれいんぐ"}),
    [](const auto& param_info) { return "step_" + std::to_string(param_info.param.step); });

TEST_F(GameTest, MatchSetUpFromAnyStepPreparesTheWholeMatch) {
  RunStep(23);
  EXPECT_TRUE(InMatch());
  EXPECT_EQ(globals_.Stage, 4);
  EXPECT_EQ(form_->enemy_label()->text(), QStringLiteral("カビ大王"));
  EXPECT_EQ(form_->portrait(2)->picture(), Picture("portrait_king.svg"));
  EXPECT_EQ(form_->piece(27)->picture(), Picture("piece_king.svg"));
  EXPECT_EQ(form_->piece(28)->picture(), Picture("piece_hero.svg"));
  EXPECT_EQ(form_->score_label(1)->text(), QStringLiteral("2"));
  EXPECT_FALSE(form_->fight_picture()->isVisible());
  EXPECT_EQ(sounds_.With("music:"),
            (std::vector<std::string>{"music:read:spain.mid", "music:read:hajou.mid", "music:play",
                                      "music:loop:-1"}));

  // After the ending music was loaded, a jump back to the first match plays that piece.
  sounds_.Clear();
  RunStep(24);
  RunStep(8);
  EXPECT_EQ(sounds_.With("music:"),
            (std::vector<std::string>{"music:read:daremo.mid", "music:play", "music:loop:-1",
                                      "music:play", "music:loop:-1"}));
  EXPECT_EQ(form_->enemy_label()->text(), QStringLiteral("カビ隊長"));
}

// The longest captions take three lines; all of them must be inside the window.
TEST_F(GameTest, LongestCaptionsShowEveryLine) {
  for (int step : {21, 22, 27, 29}) {
    RunStep(step);
    QLabel* caption = form_->caption_label();
    const int needed = caption->heightForWidth(caption->width());
    const QPoint top = caption->mapTo(form_->client(), QPoint(0, 0));
    EXPECT_LE(top.y() + needed, form_->client()->height() + 2) << "step " << step;
    EXPECT_GE(caption->height(), needed) << "step " << step;
  }
}

TEST_F(GameTest, AfterMatchStepOnTheStoryScreenChangesOnlyPictureAndCaption) {
  RunStep(5);
  RunStep(13);
  EXPECT_FALSE(InMatch());
  EXPECT_EQ(form_->shown_story_picture(), 13);
  EXPECT_EQ(globals_.Stage, 0);
  EXPECT_TRUE(sounds_.With("wave:").empty());
}

}  // namespace
}  // namespace pikarin
