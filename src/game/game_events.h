#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "board/piece_counts.h"
#include "board/position.h"
#include "story/story_screen.h"

namespace pikarin {

// What the game reports as it happens, for whoever tells the player about it (a screen reader's
// words): each is a value, made where it happens, before it is animated.

// A match is set up and the hero is to move; the keys' cursor starts on `cursor`.
struct MatchStarted {
  std::string opponent;
  Square cursor;
  SquareHolds cursor_holds = SquareHolds::Nothing;
  bool operator==(const MatchStarted&) const = default;
};

// The cursor was moved by the keys or a controller onto `square`; `moved` is false when it was
// pushed against the board's edge and stayed.
struct CursorMoved {
  Square square;
  SquareHolds holds = SquareHolds::Nothing;
  bool moved = true;
  bool operator==(const CursorMoved&) const = default;
};

// A move, as it is played: the pieces it turns, direction by direction (each run nearest
// first), and the counts after it.
struct MovePlayed {
  Side side = Side::Hero;
  Square square;
  std::vector<std::vector<Square>> turned;
  PieceCounts counts;
  bool operator==(const MovePlayed&) const = default;
};

// The hero tried a square where no move can be played.
struct MoveRefused {
  Square square;
  bool operator==(const MoveRefused&) const = default;
};

// `side` has no move and passes.
struct Passed {
  Side side = Side::Hero;
  bool operator==(const Passed&) const = default;
};

// The turn is back with the hero after the opponent's reply.
struct HeroToMove {
  bool operator==(const HeroToMove&) const = default;
};

// The player asked for a move or the cursor while the opponent was still thinking.
struct OpponentStillThinking {
  std::string opponent;
  bool operator==(const OpponentStillThinking&) const = default;
};

// Neither side can move: the match is decided (a draw counts as the hero's win).
struct MatchJudged {
  PieceCounts counts;
  bool operator==(const MatchJudged&) const = default;
};

// The hint shows the squares where the side to move may play.
struct HintShown {
  std::vector<Square> squares;
  bool operator==(const HintShown&) const = default;
};

// A story step told its caption; `picture` is the picture it left on the story screen when that
// is a new one (None when the picture stayed, or only flashed).
struct StoryTold {
  std::string caption;
  StoryPicture picture = StoryPicture::None;
  bool operator==(const StoryTold&) const = default;
};

using GameEvent =
    std::variant<MatchStarted, CursorMoved, MovePlayed, MoveRefused, Passed, HeroToMove,
                 OpponentStillThinking, MatchJudged, HintShown, StoryTold>;

// Where the game's parts send their reports; nobody listening is fine.
class GameReport {
 public:
  using Listener = std::function<void(const GameEvent&)>;

  void Listen(Listener listener) { listener_ = std::move(listener); }
  void Send(const GameEvent& event) const {
    if (listener_) listener_(event);
  }

 private:
  Listener listener_;
};

}  // namespace pikarin
