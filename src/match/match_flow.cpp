#include "match/match_flow.h"

#include <algorithm>
#include <string>

#include "host/pauses.h"
#include "opponents/opponent.h"

namespace pikarin {
namespace {

// The placing sound of a computer move, by the colour it plays.
std::string_view PlacingSound(Int colour) {
  return colour == kPlayer ? "sd(1).dat" : "sd(2).dat";
}

}  // namespace

void MatchFlow::PointAt(std::optional<Square> square) {
  // The cursor stays on the square just played while the turn runs.
  if (board_.Busy) return;
  cursor_ = square;
  if (square) {
    ShowCursorOn(*square);
  } else {
    screen_.HideCursor();
  }
}

void MatchFlow::MoveCursorBy(int dx, int dy) {
  if (board_.Busy) {
    ReportStillThinking();
    return;
  }
  const bool shown = cursor_.has_value();
  const Square from = NextCursorSquare();
  const Square to = shown ? Square{static_cast<Int>(std::clamp(from.x + dx, 1, 8)),
                                   static_cast<Int>(std::clamp(from.y + dy, 1, 8))}
                          : from;
  ShowCursorOn(to);
  Report(CursorMoved{to, HoldsOf(board_.Board[to]), !shown || to != from});
}

void MatchFlow::MoveCursorTo(Square square) {
  if (board_.Busy) {
    ReportStillThinking();
    return;
  }
  if (!OnBoard(square)) return;
  const bool moved = cursor_ != square;
  ShowCursorOn(square);
  Report(CursorMoved{square, HoldsOf(board_.Board[square]), moved});
}

void MatchFlow::ReportStillThinking() {
  if (still_thinking_said_ || board_.MatchOver) return;
  still_thinking_said_ = true;
  Report(OpponentStillThinking{board_.EnemyName});
}

void MatchFlow::ReportMove(Square square, Int colour, const Flips& flips) {
  MovePlayed move{SideOfColour(colour), square, {}, {}};
  // The turned squares come direction after direction: cut them into a run per direction.
  std::vector<Square> turned;
  ForEachTurned(square, flips, [&](Square piece) { turned.push_back(piece); });
  auto next = turned.begin();
  for (const Int along : flips.along) {
    if (along == 0) continue;
    move.turned.emplace_back(next, next + along);
    next += along;
  }
  const int mover = board_.Score[static_cast<std::size_t>(colour)] + flips.total + 1;
  const int other = board_.Score[static_cast<std::size_t>(Other(colour))] - flips.total;
  move.counts = colour == kPlayer ? PieceCounts{mover, other} : PieceCounts{other, mover};
  last_moves_[static_cast<std::size_t>(move.side)] = square;
  Report(move);
}

void MatchFlow::ShowCursorOn(Square square) {
  cursor_ = last_cursor_ = square;
  screen_.ShowCursorOn(square);
}

void MatchFlow::ClickCursor() {
  if (board_.Busy) {
    ReportStillThinking();
  } else if (cursor_) {
    PlayerMove(*cursor_);
  }
  host_.Yield();
}

void MatchFlow::ShowHint() {
  HintShown hint;
  for (const Square square : LegalMoves(board_.Board, board_.Turn)) {
    board_.view().SetPieceVisible(PieceIndex(square.x, square.y), true);
    hint.squares.push_back(square);
  }
  Report(hint);
  host_.Yield();
}

void MatchFlow::HideHint() {
  // Every disc goes, not only those of the squares legal now: the position may have changed
  // while the hint was held. An empty square's image shows nothing but the hint disc, and
  // squares that hold a piece stay as they are.
  for (Int y = 1; y <= 8; ++y) {
    for (Int x = 1; x <= 8; ++x) {
      if (board_.Board(x, y) == kEmpty) board_.view().SetPieceVisible(PieceIndex(x, y), false);
    }
  }
}

void MatchFlow::PlayerMove(Square square) {
  const Int colour = board_.Turn;
  const bool playable = OnBoard(square) && !board_.MatchOver && board_.Board[square] == kEmpty;
  const Flips flips = playable ? FlipsOf(board_.Board, square, colour) : Flips{};
  if (flips.total == 0 && !board_.MatchOver) Report(MoveRefused{square});
  if (flips.total > 0) {
    board_.Busy = true;
    still_thinking_said_ = false;
    ReportMove(square, colour, flips);
    board_.PutStone(square, colour);
    sound_.PlayEffect("tou.wav");
    board_.TurnPieces(square, colour, flips);
    board_.UpdateScore(colour, flips);
    passed_[static_cast<std::size_t>(colour)] = false;
    host_.Yield();
    board_.Turn = Other(colour);

    // The other side moves, or passes back, or the match ends.
    CheckPass();
    if (board_.MatchOver) {
      EndOfMatch();
    } else if (bool& passed = passed_[static_cast<std::size_t>(Other(board_.Turn))]; passed) {
      // The turn line still reads as the player's.
      passed = false;
      board_.Busy = false;
      return;
    } else if (OpponentOfMatch(settings_.Stage) == nullptr) {
      // No computer side (the command-line tools): the other side moves as the player does.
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
  const Opponent& opponent = *OpponentOfMatch(settings_.Stage);
  for (;;) {
    const Int colour = board_.Turn;
    screen_.ShowTurn(kCpu, board_.EnemyName + std::string(kThinking));
    // The length is fixed when the wait starts: a new setting chosen during it counts from the
    // next reply on.
    host_.ComputerWait(WaitDuration(settings_.Wait));

    const Choice choice = opponent.Choose(board_.Board, colour);
    if (!choice.ratings.empty()) evaluation_.Write(choice.ratings);
    const Flips flips = FlipsOf(board_.Board, choice.square, colour);
    ReportMove(choice.square, colour, flips);
    board_.PutStone(choice.square, colour);
    host_.Yield();
    sound_.PlayEffect(PlacingSound(colour));
    board_.TurnPieces(choice.square, colour, flips);
    board_.UpdateScore(colour, flips);
    board_.Turn = Other(colour);

    CheckPass();
    if (board_.MatchOver) {
      EndOfMatch();
      return false;
    }
    bool& passed = passed_[static_cast<std::size_t>(Other(board_.Turn))];
    if (!passed) {
      Report(HeroToMove{});
      return true;
    }
    // The player had to pass: the computer moves again after a new wait.
    passed = false;
    CheckPass();
    if (board_.MatchOver) {
      EndOfMatch();
      return false;
    }
  }
}

void MatchFlow::CheckPass() {
  if (!LegalMoves(board_.Board, board_.Turn).empty()) {
    host_.Yield();
    return;
  }
  if (LegalMoves(board_.Board, Other(board_.Turn)).empty()) {
    JudgeMatch();
    board_.MatchOver = true;
    host_.Yield();
    return;
  }
  Report(Passed{SideOfColour(board_.Turn)});
  ShowPass();
  passed_[static_cast<std::size_t>(board_.Turn)] = true;
  board_.Turn = Other(board_.Turn);
  host_.Yield();
}

void MatchFlow::ShowPass() {
  screen_.ShowPassNoticeOutOfView();
  host_.Sleep(kPassNoticeWaitsMs);
  host_.Yield();
  screen_.MovePassNoticeIntoView();
  sound_.PlayEffect("pass1.wav");
  host_.Sleep(kPassNoticeShownMs);
  host_.Yield();
  screen_.HidePassNotice();
}

void MatchFlow::JudgeMatch() {
  board_.MatchOver = true;
  Report(MatchJudged{{board_.Score[1], board_.Score[2]}});
  if (board_.Score[1] - board_.Score[2] < 0) {
    screen_.ShowGameOver();
    host_.EndProgram();
    return;
  }
  // A draw is a win.
  screen_.ShowWinPicture();
  host_.Sleep(kWinPictureMs);
}

void MatchFlow::EndOfMatch() {
  last_moves_ = {};
  host_.Yield();
  host_.Sleep(kAfterMatchMs);
  sound_.StopMusic();
  board_.NewBoard();
  if (next_story_step_) next_story_step_();
  screen_.HideWinPicture();
}

}  // namespace pikarin
