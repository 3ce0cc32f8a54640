// What the main window says to a screen reader of its own accord.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>

#include "game/game.h"
#include "narration/narration.h"

namespace pikarin {

class Voice;

// The game told to a blind player, who follows the story and the match by ear: the words are
// made from the game's report of what happened (narration), and this only delivers them, from
// the main window. Nothing here changes what is seen or heard otherwise.
class SpokenGame {
 public:
  // Speaks from `window`; `story_shown` tells whether the story screen is up.
  SpokenGame(QWidget& window, std::function<bool()> story_shown);
  ~SpokenGame();
  SpokenGame(const SpokenGame&) = delete;
  SpokenGame& operator=(const SpokenGame&) = delete;

  // From now on, what happens in `game` is told; the prologue once the window is active.
  void Follow(Game& game);

  // The board and the standing, on request.
  void SayBoard();
  void SayStanding();
  // The hint from its key, held: its squares are said once while the key stays down, and again
  // once it is let go if the reader heard the key repeat meanwhile.
  void HoldHintFromKeys();
  void HintKeyRepeated() { hint_key_repeated_ = true; }
  void HintKeyLetGo();

  // The player leaves the main window for another window or a question: whose turn it is now,
  // to tell him on return if that changed.
  void PlayerLeaves();
  // The screen reader is back where the player was when a window opened from this one closes:
  // on the cursor's square, or on the story's caption, with `news` first (what the window
  // changed). It is said once the main window is active again (a reader ignores what an
  // inactive window says).
  void ReturnScreenReaderFocus(const QString& news = {});
  // The main window became the active one.
  void WindowActivated();

  // The words still waiting, which the game-over window says instead; they are taken.
  QString TakeWaitingWords();
  const Voice& voice() const { return *voice_; }

 private:
  void Say(const QString& words);
  void TellOf(const GameEvent& event);
  narration::Listener Listener() const;
  void ReturnScreenReaderFocusSoon();
  void ReturnScreenReaderFocusNow();

  QWidget& window_;
  std::function<bool()> story_shown_;
  Game* game_ = nullptr;  // set by Follow, before any event reaches the window
  Voice* voice_;
  // The words of the caption told last, said again when the player comes back to the story.
  QString story_words_;
  // The hint key is down; the hint shown now is the same key's, its squares already said.
  bool hint_key_down_ = false;
  bool hint_said_while_held_ = false;
  // The hint key repeated while held, and the words its squares were said in.
  bool hint_key_repeated_ = false;
  QString hint_words_;
  QElapsedTimer hint_released_;
  // Once the window is active again, the screen reader goes back to where the player was, and
  // hears what a closed window changed, and whose turn it is if that changed meanwhile.
  bool return_screen_reader_ = false;
  QString return_news_;
  Side side_to_move_when_left_ = Side::Hero;
};

}  // namespace pikarin
