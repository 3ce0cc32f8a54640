#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "board/board_model.h"
#include "board/position.h"
#include "game/game_events.h"
#include "host/host.h"
#include "host/sound.h"
#include "match/evaluation_log.h"
#include "match/match_screen.h"
#include "match/match_settings.h"

namespace pikarin {

// A match as the player plays it: the cursor, the hint, and the player's move with everything
// that follows it inside the same click — the opponent's reply after the wait, passes either
// way (the pass notice), and the end of the match.
class MatchFlow {
 public:
  MatchFlow(BoardModel& board, MatchSettings& settings, EvaluationLog& evaluation,
            MatchScreen& screen, Host& host, Sound& sound)
      : board_(board),
        settings_(settings),
        evaluation_(evaluation),
        screen_(screen),
        host_(host),
        sound_(sound) {}

  // What a won match goes on with: the next story step.
  void SetNextStoryStep(std::function<void()> next_story_step) {
    next_story_step_ = std::move(next_story_step);
  }
  // Where the match reports what happens in it (the game's report).
  void SetReport(const GameReport& report) { report_ = &report; }

  // A new match against the opponent of `stage` (0: no computer side), called `opponent_name`:
  // the opening position, the hero to move.
  void SetUpMatch(int stage, std::string opponent_name);
  // The board as it is after a match: the opening position again, the hero to move, the match
  // still decided until the next one is set up.
  void ClearBoard();
  // A position set directly (tools and tests), with `to_move` to move.
  void SetPosition(const Position& position, Side to_move);

  // The side to move.
  Side ToMove() const { return turn_; }
  // A turn is being played: the cursor stays put and clicks start no move.
  bool TurnRunning() const { return busy_; }
  // The match is decided: moves no longer change the board.
  bool MatchDecided() const { return over_; }
  const std::string& OpponentName() const { return opponent_name_; }

  // The caption of the turn line while the hero is to move.
  static constexpr std::string_view kHeroThinking = "ぴかりん思考中・・・";
  static constexpr std::string_view kThinking = "思考中・・・";

  // The pointer moved over the board: onto `square`, or off the squares (nullopt). The cursor
  // follows it, except while a turn runs.
  void PointAt(std::optional<Square> square);
  // The cursor from the keyboard, in squares. An arrow moves it one square, staying on the
  // board; while it is hidden, the first arrow shows it where it was last, or on D4. Like the
  // mouse, keys do not move it while a turn runs.
  void MoveCursorBy(int dx, int dy);
  // Puts the cursor on `square`.
  void MoveCursorTo(Square square);
  // The square the cursor is on; nullopt while it is off the squares.
  std::optional<Square> Cursor() const { return cursor_; }
  // The square the cursor is on, or where the keys first show it: where it was last.
  Square NextCursorSquare() const { return cursor_.value_or(last_cursor_); }
  // Each side's last move in this match, if it has made one.
  std::optional<Square> LastMove(Side side) const { return last_moves_[side]; }

  // A click on the cursor: the player's move on its square, unless a turn is already running
  // (a click then could play the same square twice).
  void ClickCursor();
  // The hint, while the button or key is held: the squares where the side to move may play
  // show the hint disc.
  void ShowHint();
  void HideHint();

  // The hero's move on `square` and everything it sets off; a square where the hero cannot
  // play changes nothing but the turn line.
  void HeroMove(Square square);

 private:
  void ShowCursorOn(Square square);
  void Report(const GameEvent& event) const {
    if (report_ != nullptr) report_->Send(event);
  }
  // What follows a move: the side to move has moves, or it had none and passed (the other side
  // moves again), or neither side has one and the match is decided.
  enum class AfterMove { SideToMoveMoves, Passed, MatchDecided };

  // The move of `side` on `square` turning `flips`, as it is about to be played.
  void ReportMove(Square square, Side side, const Flips& flips);
  // Keys that would move while a turn runs: the player is told, once a turn, that the opponent
  // is thinking.
  void ReportStillThinking();
  // The opponent's half of the turn loop: it moves until the hero has a move or the match ends.
  void OpponentTurns();
  // The side to move passes when it has no move; when neither has one, the match is judged.
  AfterMove CheckPass();
  void ShowPass();
  void JudgeMatch();
  void EndOfMatch();

  BoardModel& board_;
  MatchSettings& settings_;
  EvaluationLog& evaluation_;
  MatchScreen& screen_;
  Host& host_;
  Sound& sound_;
  std::function<void()> next_story_step_;
  std::optional<Square> cursor_;
  Square last_cursor_{4, 4};
  Side turn_ = Side::Hero;
  bool busy_ = false;
  bool over_ = false;
  std::string opponent_name_;
  const GameReport* report_ = nullptr;
  BySide<std::optional<Square>> last_moves_{};
  bool still_thinking_said_ = false;
};

}  // namespace pikarin
