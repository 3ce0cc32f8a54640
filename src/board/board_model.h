#pragma once

#include <array>
#include <string>

#include "board/board_view.h"
#include "board/position.h"
#include "board/types.h"
#include "host/host.h"

namespace pikarin {

// The board of the match being played, as the player sees it, with its counters. Moves are
// decided on positions (position.h); playing one here animates its pieces, one after another,
// on the screen, which is reached only through the BoardView, paced by the Host.
class BoardModel {
 public:
  BoardModel(BoardView& view, Host& host) : view_(&view), host_(&host) {}

  // Puts a piece of `colour` on `square`: the old picture shrinks away and the new one grows.
  void PutStone(Square square, Int colour);
  // Turns the pieces `flips` counts for the move of `colour` on `square`, direction by
  // direction, nearest first, each as PutStone does.
  void TurnPieces(Square square, Int colour, const Flips& flips);
  // Adds the move of `colour` that turned `flips` to the scores and their labels.
  void UpdateScore(Int colour, const Flips& flips);
  // The opening position, on the board and on screen, with the counters of a new match.
  void NewBoard();

  BoardView& view() { return *view_; }

  Cells Board;
  Int Turn = kPlayer;
  // A turn is being played: the cursor stays put and clicks start no move.
  bool Busy = false;
  std::array<Int, 3> Score{};
  // The match is decided: moves no longer change the board.
  bool MatchOver = false;
  std::string EnemyName;

 private:
  void ShowScores();

  BoardView* view_;
  Host* host_;
};

}  // namespace pikarin
