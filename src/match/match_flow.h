#pragma once

#include <utility>

#include <functional>

#include "board/board_model.h"
#include "host/host.h"
#include "host/sound.h"
#include "match/game_globals.h"
#include "match/match_screen.h"
#include "opponents/opponents.h"

namespace pikarin {

// A match as the player plays it: the cursor that follows the mouse, the hint, and the
// player's move with everything that follows it inside the same click — the opponent's reply
// after the wait, passes either way (ShowPass: the pass notice), and the end of the match.
class MatchFlow {
 public:
  MatchFlow(BoardModel& board, Opponents& opponents, GameGlobals& globals, MatchScreen& screen,
            Host& host, Sound& sound)
      : board_(board),
        opponents_(opponents),
        globals_(globals),
        screen_(screen),
        host_(host),
        sound_(sound) {}

  // What a won match goes on with: the next story step.
  void SetNextStoryStep(std::function<void()> next_story_step) {
    next_story_step_ = std::move(next_story_step);
  }

  // The caption of the turn line while the player is to move.
  static constexpr std::string_view kPlayerThinking = "ぴかりん思考中・・・";
  static constexpr std::string_view kThinking = "思考中・・・";

  // Mouse over the board picture, in twips from its top-left corner.
  void MouseMove(float x_twips, float y_twips);
  // Mouse buttons on the cursor: 1 left, 2 right.
  void MouseDown(int button);
  void MouseUp(int button);

  // The cursor from the keyboard, in squares. An arrow moves it one square, staying on the
  // board; while it is hidden, the first arrow shows it where it was last, or on (4, 4). Like
  // the mouse, keys do not move it while a turn runs.
  void MoveCursorBy(int dx, int dy);
  // Puts the cursor on square (x, y).
  void MoveCursorTo(Int x, Int y);
  // The cursor is on a square of the board, where a click or Return plays.
  // The square the cursor is on, or where the keys first show it: where it was last.
  std::pair<Int, Int> NextCursorSquare() const {
    return CursorOnBoard() ? std::pair{SquareX, SquareY} : std::pair{last_x_, last_y_};
  }
  bool CursorOnBoard() const;

  // The player's move on the square under the cursor and everything it sets off.
  void PlayerMove();
  void CheckPass();
  void ShowPass();
  void JudgeMatch();
  void EndOfMatch();

  Int SquareX = 0;
  Int SquareY = 0;

 private:
  void ShowCursorOn(Int x, Int y);

  // The computer's half of the turn loop; false when the match ended inside it.
  bool ComputerTurns();

  BoardModel& board_;
  Opponents& opponents_;
  GameGlobals& globals_;
  MatchScreen& screen_;
  Host& host_;
  Sound& sound_;
  std::function<void()> next_story_step_;
  // The last square the cursor was on.
  Int last_x_ = 4;
  Int last_y_ = 4;
};

// Column or row under a mouse position in twips: squares are 690 twips from 1740 on; outside
// 1..8 when off the squares.
Int SquareAt(float twips);

}  // namespace pikarin
