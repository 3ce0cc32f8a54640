#pragma once

#include <string_view>

#include "board/board_view.h"
#include "board/piece_counts.h"
#include "board/position.h"
#include "host/host.h"

namespace pikarin {

// The board of the match being played, as the player sees it, with its counts. Moves are
// decided on positions (position.h); playing one here animates its pieces, one after another,
// on the screen, which is reached only through the BoardView, paced by the Host.
class BoardModel {
 public:
  BoardModel(BoardView& view, Host& host) : view_(&view), host_(&host) {}

  // Puts a piece of `side` on `square`: the old picture shrinks away and the new one grows.
  void PutPiece(Square square, Side side);
  // Turns the pieces `flips` counts for the move of `side` on `square`, direction by
  // direction, nearest first, each as PutPiece does.
  void TurnPieces(Square square, Side side, const Flips& flips);
  // Adds the move of `side` that turned `flips` to the counts and their labels.
  void CountMove(Side side, const Flips& flips);
  // The opening position, on the board and on screen, with the counts of a new match and the
  // opponent's name on its plate.
  void NewBoard(std::string_view opponent_name);
  // A position set directly (tools and tests): its pieces are shown and counted.
  void SetPosition(const pikarin::Position& position);

  const pikarin::Position& Position() const { return position_; }
  const PieceCounts& Counts() const { return counts_; }
  BoardView& view() { return *view_; }

 private:
  void ShowCounts();

  BoardView* view_;
  Host* host_;
  pikarin::Position position_;
  PieceCounts counts_;
};

}  // namespace pikarin
