#include "screens/spoken_game.h"

#include <QTimer>

#include "access/voice.h"
#include "screens/story_pictures.h"

namespace pikarin {
namespace {

QString Text(const std::string& words) {
  return QString::fromStdString(words);
}

// The window the player comes back to is said before the words, by the reader itself; the
// words wait this long after the window is active again, so that the reader has taken that in
// (Orca 43 drops a focus change that comes while it still handles the window's activation).
constexpr int kAfterActivationMs = 200;

// A release of the hint key followed this soon by a press is a held key handed on by a screen
// reader's bridge (Qt's AT-SPI bridge, measured a few milliseconds apart), not a new press.
constexpr qint64 kBridgedReleaseMs = 100;

// Orca 48 (with Qt 6.8, on Debian 13) reads the keys from the X server itself, so the game cannot
// keep a held key's repeats from it, and each one cuts off what is being said; Orca 43 gets them
// through the game's own bridge, which the game keeps the hint key from (hint_key_filter.h).
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool kReaderHearsKeyRepeats = true;
#else
constexpr bool kReaderHearsKeyRepeats = false;
#endif

}  // namespace

SpokenGame::SpokenGame(QWidget& window, std::function<bool()> story_shown)
    : window_(window), story_shown_(std::move(story_shown)), voice_(new Voice(&window)) {}

SpokenGame::~SpokenGame() = default;

void SpokenGame::Follow(Game& game) {
  game_ = &game;
  game.report().Listen([this](const GameEvent& event) { TellOf(event); });
  // A screen reader hears the prologue once the window is the active one.
  story_words_ = QString::fromStdString(narration::WordsFor(
      StoryTold{std::string(Story::kPrologueCaption), Story::kProloguePicture}, Listener()));
  return_screen_reader_ = true;
}

void SpokenGame::Say(const QString& words) {
  voice_->Say(words);
}

QString SpokenGame::TakeWaitingWords() {
  return voice_->TakeWaitingWords();
}

void SpokenGame::PlayerLeaves() {
  side_to_move_when_left_ = game_->ToMove();
}

void SpokenGame::WindowActivated() {
  if (return_screen_reader_) ReturnScreenReaderFocusSoon();
}

narration::Listener SpokenGame::Listener() const {
  return {game_->OpponentName(),
          [](StoryPicture picture) { return StoryPictureDescription(picture); }};
}

void SpokenGame::TellOf(const GameEvent& event) {
  const QString words = Text(narration::WordsFor(event, Listener()));
  if (std::holds_alternative<StoryTold>(event)) story_words_ = words;
  if (const auto* judged = std::get_if<MatchJudged>(&event);
      judged != nullptr && judged->counts.hero < judged->counts.opponent) {
    // A lost match: the game-over window, where the reader goes next, says the result.
    return;
  }
  if (std::holds_alternative<HintShown>(event)) {
    if (hint_said_while_held_) return;
    hint_words_ = words;
  }
  voice_->Say(
      words, std::holds_alternative<CursorMoved>(event) ? Voice::About::Place : Voice::About::News);
}

void SpokenGame::HoldHintFromKeys() {
  // The squares are said as the key goes down, not again as it repeats. A screen reader's
  // bridge hands a held key on as presses and releases a few milliseconds apart, and such a
  // release is not the end of the hint.
  const bool bridged_repeat =
      hint_released_.isValid() && hint_released_.elapsed() < kBridgedReleaseMs;
  hint_said_while_held_ = hint_key_down_ || bridged_repeat;
  hint_key_repeated_ = hint_key_repeated_ || bridged_repeat;
  hint_key_down_ = true;
  game_->HoldHint();
  hint_said_while_held_ = false;
}

void SpokenGame::HintKeyLetGo() {
  hint_key_down_ = false;
  hint_released_.start();
  // A release followed at once by a press is a repeat handed on in two halves; the key is let go
  // when no press follows.
  QTimer::singleShot(kBridgedReleaseMs, &window_, [this] {
    if (hint_key_down_) return;
    // Where the reader heard the key repeat, the squares were cut off: they are said whole now.
    if (hint_key_repeated_ && kReaderHearsKeyRepeats) Say(hint_words_);
    hint_key_repeated_ = false;
  });
}

void SpokenGame::SayBoard() {
  Say(Text(narration::BoardWords(game_->Position(), game_->OpponentName())));
}

void SpokenGame::SayStanding() {
  Say(Text(narration::StandingWords({game_->Counts(), game_->ToMove(), game_->LastMove(Side::Hero),
                                     game_->LastMove(Side::Opponent)},
                                    game_->OpponentName())));
}

void SpokenGame::ReturnScreenReaderFocus(const QString& news) {
  return_screen_reader_ = true;
  // News of a window not yet told (another opened at once) is kept.
  if (!news.isEmpty()) {
    return_news_ += (return_news_.isEmpty() ? QString() : QStringLiteral("。")) + news;
  }
  if (window_.isActiveWindow()) ReturnScreenReaderFocusSoon();
}

void SpokenGame::ReturnScreenReaderFocusSoon() {
  QTimer::singleShot(kAfterActivationMs, &window_, [this] {
    if (!return_screen_reader_) return;
    return_screen_reader_ = false;
    ReturnScreenReaderFocusNow();
  });
}

void SpokenGame::ReturnScreenReaderFocusNow() {
  QString words = return_news_;
  return_news_.clear();
  const auto then = [&words](const QString& more) {
    if (!words.isEmpty()) words += QStringLiteral("。");
    words += more;
  };
  if (story_shown_()) {
    // The story's place is its caption, over its picture.
    then(story_words_);
  } else {
    const Side to_move = game_->ToMove();
    if (to_move != side_to_move_when_left_) {
      then(Text(to_move == Side::Hero ? std::string("ぴかりんの番")
                                      : game_->OpponentName() + "の番"));
    }
    const Square square = game_->NextCursorSquare();
    then(QStringLiteral("カーソルは ") +
         Text(narration::SquareWords(square, game_->Position()[square], game_->OpponentName())));
  }
  Say(words);
}

}  // namespace pikarin
