#include "match/match_flow.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pikarin {
namespace {

constexpr bool OnBoard(Int x, Int y) {
  return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}

}  // namespace

Int SquareAt(float twips) {
  const double square = std::floor((static_cast<double>(twips) - 1740.0) / 690.0) + 1.0;
  return static_cast<Int>(std::clamp(square, -32768.0, 32767.0));
}

void MatchFlow::MouseMove(float x_twips, float y_twips) {
  // The cursor stays on the square just played while the turn runs.
  if (board_.Busy) return;
  SquareX = SquareAt(x_twips);
  SquareY = SquareAt(y_twips);
  if (OnBoard(SquareX, SquareY)) {
    ShowCursorOn(SquareX, SquareY);
  } else {
    screen_.HideCursor();
  }
}

void MatchFlow::MoveCursorBy(int dx, int dy) {
  if (board_.Busy) return;
  if (!CursorOnBoard()) {
    ShowCursorOn(last_x_, last_y_);
    return;
  }
  ShowCursorOn(static_cast<Int>(std::clamp(SquareX + dx, 1, 8)),
               static_cast<Int>(std::clamp(SquareY + dy, 1, 8)));
}

void MatchFlow::MoveCursorTo(Int x, Int y) {
  if (board_.Busy || !OnBoard(x, y)) return;
  ShowCursorOn(x, y);
}

bool MatchFlow::CursorOnBoard() const {
  return OnBoard(SquareX, SquareY);
}

void MatchFlow::ShowCursorOn(Int x, Int y) {
  SquareX = last_x_ = x;
  SquareY = last_y_ = y;
  screen_.ShowCursorAt(117 + 46 * (x - 1), 118 + 46 * (y - 1));
}

void MatchFlow::MouseDown(int button) {
  if (button == 2) {
    // The hint: the empty squares of whoever is to move show the hint disc.
    board_.ScanMoves(board_.Turn);
    for (int i = 1; i <= board_.MoveCount; ++i) {
      const auto at = static_cast<std::size_t>(i);
      board_.view().SetPieceVisible(PieceIndex(board_.MoveX[at], board_.MoveY[at]), true);
    }
  } else if (button == 1 && !board_.Busy) {
    // A click while a turn runs is not a new move: it could play the same square twice.
    PlayerMove();
  }
  host_.Yield();
}

void MatchFlow::MouseUp(int button) {
  if (button != 2) return;
  // Every disc goes, not only those of the squares listed now: the lists may have changed
  // while the button was held. An empty square's image shows nothing but the hint disc, and
  // squares that hold a piece stay as they are.
  for (Int y = 1; y <= 8; ++y) {
    for (Int x = 1; x <= 8; ++x) {
      if (board_.Board(x, y) == kEmpty) board_.view().SetPieceVisible(PieceIndex(x, y), false);
    }
  }
}

void MatchFlow::PlayerMove() {
  const Int x = SquareX;
  const Int y = SquareY;
  const bool legal = [&] {
    if (!OnBoard(x, y) || board_.MatchOver || board_.Board(x, y) != kEmpty) return false;
    board_.CountFlips(x, y, board_.Turn);
    return board_.FlipCount[0] > 0;
  }();
  if (legal) {
    board_.Busy = true;
    board_.PutStone(x, y, board_.Turn);
    sound_.PlayEffect("tou.wav");
    board_.FlipStones(x, y, board_.Turn);
    board_.UpdateScore(board_.Turn);
    globals_.PassFlag[static_cast<std::size_t>(board_.Turn)] = false;
    host_.Yield();
    board_.Turn = Other(board_.Turn);

    // The other side moves, or passes back, or the match ends.
    board_.ScanMoves(board_.Turn);
    CheckPass();
    if (board_.MatchOver) {
      EndOfMatch();
    } else if (bool& passed = globals_.PassFlag[static_cast<std::size_t>(Other(board_.Turn))];
               passed) {
      passed = false;
      board_.Busy = false;
      return;
    } else if (globals_.Stage == 0) {
      board_.Busy = false;
      return;
    } else {
      ComputerTurns();
    }
    board_.Busy = false;
  }
  screen_.ShowTurn(kPlayer, kPlayerThinking);
}

bool MatchFlow::ComputerTurns() {
  for (;;) {
    screen_.ShowTurn(kCpu, board_.EnemyName + std::string(kThinking));
    // The length is fixed when the wait starts: a new setting chosen during it counts from the
    // next reply on.
    const std::int32_t wait = globals_.WaitCount;
    for (std::int32_t k = 0; k <= wait; ++k) host_.IdlePass();
    opponents_.PlayStage(globals_.Stage, board_.Turn);
    board_.UpdateScore(board_.Turn);
    board_.Turn = Other(board_.Turn);
    board_.ScanMoves(board_.Turn);
    CheckPass();
    if (board_.MatchOver) {
      EndOfMatch();
      return false;
    }
    bool& passed = globals_.PassFlag[static_cast<std::size_t>(Other(board_.Turn))];
    if (!passed) return true;
    // The player had to pass: the computer moves again after a new wait.
    passed = false;
    board_.ScanMoves(board_.Turn);
    CheckPass();
    if (board_.MatchOver) {
      EndOfMatch();
      return false;
    }
  }
}

void MatchFlow::CheckPass() {
  if (board_.MoveCount != 0) {
    host_.Yield();
    return;
  }
  board_.ScanMoves(Other(board_.Turn));
  if (board_.MoveCount == 0) {
    JudgeMatch();
    board_.MatchOver = true;
    host_.Yield();
    return;
  }
  ShowPass();
  globals_.PassFlag[static_cast<std::size_t>(board_.Turn)] = true;
  board_.Turn = Other(board_.Turn);
  host_.Yield();
}

void MatchFlow::ShowPass() {
  screen_.SetPassPictureVisible(true);
  host_.Sleep(500);
  host_.Yield();
  screen_.MovePassPicture(256, 200);
  sound_.PlayEffect("pass1.wav");
  host_.Sleep(1000);
  host_.Yield();
  screen_.SetPassPictureVisible(false);
}

void MatchFlow::JudgeMatch() {
  board_.MatchOver = true;
  if (board_.Score[1] - board_.Score[2] < 0) {
    screen_.ShowGameOver();
    host_.EndProgram();
    return;
  }
  // A draw is a win.
  screen_.SetWinPictureVisible(true);
  screen_.SetWinPictureTop(150);
  screen_.SetWinPictureLeft(150);
  host_.Sleep(2000);
}

void MatchFlow::EndOfMatch() {
  host_.Yield();
  host_.Sleep(2000);
  sound_.StopMusic();
  board_.NewBoard();
  if (next_story_step_) next_story_step_();
  screen_.SetWinPictureVisible(false);
}

}  // namespace pikarin
