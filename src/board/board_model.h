#pragma once

#include <array>
#include <string>

#include "board/board_view.h"
#include "board/types.h"
#include "host/host.h"

namespace pikarin {

// The 11 x 11 cells of the board, read and written as Board(x, y) with x the column and
// y the row. Index 0 and 9 form a border of empty cells that stops every walk; only
// 1..8 x 1..8 is playable.
class Cells {
 public:
  static constexpr int kSide = 11;

  Int& operator()(int x, int y) { return cells_[static_cast<std::size_t>(x * kSide + y)]; }
  Int operator()(int x, int y) const { return cells_[static_cast<std::size_t>(x * kSide + y)]; }
  void Clear() { cells_.fill(kEmpty); }
  const Int* data() const { return cells_.data(); }
  bool operator==(const Cells&) const = default;

 private:
  std::array<Int, kSide * kSide> cells_{};
};

// The board and the match counters, with the routines that scan, count, place and turn
// pieces. The screen is reached only through the BoardView, the animation's pace through the
// Host.
class BoardModel {
 public:
  BoardModel(BoardView& view, Host& host) : view_(&view), host_(&host) {}

  // Fills MoveX/MoveY/MoveCount with the legal squares of `colour`, by column then row.
  void ScanMoves(Int colour);
  // Fills FlipCount for a move of `colour` on (x, y): per direction and the total in entry 0.
  void CountFlips(Int x, Int y, Int colour);
  // Writes one cell; while moves are shown, animates its piece image.
  void PutStone(Int x, Int y, Int colour);
  // Turns the pieces counted by the last CountFlips, direction by direction, nearest first.
  void FlipStones(Int x, Int y, Int colour);
  // Adds the move of `colour` counted in FlipCount(0) to the scores and their labels.
  void UpdateScore(Int colour);
  // The opening position, on the board and on screen, with the counters of a new match.
  void NewBoard();

  BoardView& view() { return *view_; }
  Host& host() { return *host_; }

  Cells Board;
  std::array<Int, kCandidateCapacity + 1> MoveX{};
  std::array<Int, kCandidateCapacity + 1> MoveY{};
  Int MoveCount = 0;
  Int Turn = kPlayer;
  // A turn is being played: the cursor stays put and clicks start no move.
  bool Busy = false;
  std::array<Int, 9> FlipCount{};
  std::array<Int, 3> Score{};
  // The match is decided: moves no longer change the board.
  bool MatchOver = false;
  // Moves are drawn and animated; otherwise only Board changes (the final opponent's search).
  bool ShowMoves = false;
  std::string EnemyName;

 private:
  void ShowScores();

  BoardView* view_;
  Host* host_;
};

}  // namespace pikarin
