#pragma once

#include <cstdint>
#include <optional>

#include "board/board_model.h"
#include "board/board_view.h"
#include "game/game_events.h"
#include "host/host.h"
#include "host/sound.h"
#include "match/evaluation_log.h"
#include "match/match_flow.h"
#include "match/match_screen.h"
#include "match/match_settings.h"
#include "story/story.h"
#include "story/story_screen.h"

namespace pikarin {

// The three screens of the main window that the game draws on.
struct GameScreens {
  BoardView& board;
  MatchScreen& match;
  StoryScreen& story;
};

// The game itself: the board, the match flow, the story and the values they share. It knows
// nothing of windows or audio: the main window tells it what the player does and shows what it
// draws on the screens it was given; it reaches time, the program's end and sound only through
// the host and the sound.
class Game {
 public:
  Game(GameScreens screens, Host& host, Sound& sound);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // What the main window's opening prepares: the slowest wait, the opening position, and the
  // music of the first three matches, loaded but not started.
  void Load();

  // --- what the player does ---

  // The pointer over the board: on a square, or off the squares (nullopt).
  void PointAt(std::optional<Square> square) { match_.PointAt(square); }
  // The cursor moved by the keys, by squares or to a square.
  void MoveCursorBy(int dx, int dy) { match_.MoveCursorBy(dx, dy); }
  void MoveCursorTo(Square square) { match_.MoveCursorTo(square); }
  // A click on the cursor: the move on its square.
  void ClickCursor() { match_.ClickCursor(); }
  // The hint, while its button or key is held.
  void HoldHint() { match_.ShowHint(); }
  void ReleaseHint() { match_.HideHint(); }
  // A click on the story's caption.
  void AdvanceStory() { story_.Advance(); }
  // The stage select: the next click on the caption runs `step`.
  void JumpToStoryStep(int step) { story_.story_step = step; }
  // The wait before each of the computer's moves.
  void ChooseWait(WaitSetting wait) { settings_.wait = wait; }
  // The hidden best-move command: the final opponent rates the moves of the side to move and
  // writes its evaluation block, playing nothing. Not while a turn runs.
  void RateOwnMoves();
  // Every half second, while the caption is up: its pointer bobs.
  void TickCaptionPointer() { story_.CaptionPointerTick(); }

  // --- what the screens ask of it ---

  const pikarin::Position& Position() const { return board_.Position(); }
  // A turn is being played, and the match is decided.
  bool TurnRunning() const { return match_.TurnRunning(); }
  bool MatchDecided() const { return match_.MatchDecided(); }
  // A click may play now: no turn is being played and the match is not decided.
  bool TakesMoves() const { return !TurnRunning() && !MatchDecided(); }
  std::optional<Square> Cursor() const { return match_.Cursor(); }
  Square NextCursorSquare() const { return match_.NextCursorSquare(); }
  WaitSetting Wait() const { return settings_.wait; }
  int StoryStep() const { return story_.story_step; }
  // The opponent of the current match, by name.
  const std::string& OpponentName() const { return match_.OpponentName(); }
  // The side whose move it is, and each side's last move in this match.
  Side ToMove() const { return match_.ToMove(); }
  std::optional<Square> LastMove(Side side) const { return match_.LastMove(side); }
  PieceCounts Counts() const { return board_.Counts(); }
  // What happens, as it happens: the match and the story report here.
  GameReport& report() { return report_; }
  // The evaluation window's text, which every rating of the final opponent adds to.
  EvaluationLog& evaluation() { return evaluation_; }

  // A position set directly, for tests: shown and counted, with `to_move` to move.
  void SetPosition(const pikarin::Position& position, Side to_move = Side::Hero) {
    match_.SetPosition(position, to_move);
  }

  // The parts, for tests and tools that set up a position or a step directly.
  BoardModel& board() { return board_; }
  const BoardModel& board() const { return board_; }
  MatchFlow& match() { return match_; }
  Story& story() { return story_; }
  MatchSettings& settings() { return settings_; }

 private:
  Sound& sound_;
  GameReport report_;
  MatchSettings settings_;
  EvaluationLog evaluation_;
  BoardModel board_;
  MatchFlow match_;
  Story story_;
};

}  // namespace pikarin
