#include "match/match_flow.h"

#include <algorithm>
#include <string>

#include "host/pauses.h"
#include "opponents/opponent.h"

namespace pikarin {
namespace {

// The placing sound of a computer move, by the side it plays.
std::string_view PlacingSound(Side side) {
  return side == Side::Hero ? "sd(1).dat" : "sd(2).dat";
}

}  // namespace

void MatchFlow::SetUpMatch(int stage, std::string opponent_name) {
  settings_.stage = stage;
  opponent_name_ = std::move(opponent_name);
  over_ = false;
  ClearBoard();
}

void MatchFlow::ClearBoard() {
  board_.NewBoard(opponent_name_);
  turn_ = Side::Hero;
  busy_ = false;
}

void MatchFlow::SetPosition(const Position& position, Side to_move) {
  board_.SetPosition(position);
  turn_ = to_move;
}

void MatchFlow::PointAt(std::optional<Square> square) {
  // The cursor stays on the square just played while the turn runs.
  if (busy_) return;
  cursor_ = square;
  if (square) {
    ShowCursorOn(*square);
  } else {
    screen_.HideCursor();
  }
}

void MatchFlow::MoveCursorBy(int dx, int dy) {
  if (busy_) {
    ReportStillThinking();
    return;
  }
  const bool shown = cursor_.has_value();
  const Square from = NextCursorSquare();
  const Square to =
      shown ? Square{std::clamp(from.x + dx, 1, 8), std::clamp(from.y + dy, 1, 8)} : from;
  ShowCursorOn(to);
  Report(CursorMoved{to, board_.Position()[to], !shown || to != from});
}

void MatchFlow::MoveCursorTo(Square square) {
  if (busy_) {
    ReportStillThinking();
    return;
  }
  if (!OnBoard(square)) return;
  const bool moved = cursor_ != square;
  ShowCursorOn(square);
  Report(CursorMoved{square, board_.Position()[square], moved});
}

void MatchFlow::ReportStillThinking() {
  if (still_thinking_said_ || over_) return;
  still_thinking_said_ = true;
  Report(OpponentStillThinking{opponent_name_});
}

void MatchFlow::ReportMove(Square square, Side side, const Flips& flips) {
  MovePlayed move{side, square, {}, {}};
  // The turned squares come direction after direction: cut them into a run per direction.
  std::vector<Square> turned;
  ForEachTurned(square, flips, [&](Square piece) { turned.push_back(piece); });
  auto next = turned.begin();
  for (const int along : flips.along) {
    if (along == 0) continue;
    move.turned.emplace_back(next, next + along);
    next += along;
  }
  move.counts = board_.Counts().After(side, flips.total);
  last_moves_[side] = square;
  Report(move);
}

void MatchFlow::ShowCursorOn(Square square) {
  cursor_ = last_cursor_ = square;
  screen_.ShowCursorOn(square);
}

void MatchFlow::ClickCursor() {
  if (busy_) {
    ReportStillThinking();
  } else if (cursor_) {
    HeroMove(*cursor_);
  }
  host_.Yield();
}

void MatchFlow::ShowHint() {
  HintShown hint;
  for (const Square square : LegalMoves(board_.Position(), turn_)) {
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
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      if (board_.Position()(x, y) == SquareHolds::Nothing) {
        board_.view().SetPieceVisible(PieceIndex(x, y), false);
      }
    }
  }
}

void MatchFlow::HeroMove(Square square) {
  const Side side = turn_;
  const bool playable =
      OnBoard(square) && !over_ && board_.Position()[square] == SquareHolds::Nothing;
  const Flips flips = playable ? FlipsOf(board_.Position(), square, side) : Flips{};
  if (flips.total == 0 && !over_) Report(MoveRefused{square});
  if (flips.total > 0) {
    busy_ = true;
    still_thinking_said_ = false;
    ReportMove(square, side, flips);
    board_.PutPiece(square, side);
    sound_.PlayEffect("tou.wav");
    board_.TurnPieces(square, side, flips);
    board_.CountMove(side, flips);
    host_.Yield();
    turn_ = Other(side);

    // The other side moves, or passes back, or the match ends.
    switch (CheckPass()) {
      case AfterMove::MatchDecided:
        EndOfMatch();
        break;
      case AfterMove::Passed:
        // The player moves again; the turn line still reads as his.
        busy_ = false;
        return;
      case AfterMove::SideToMoveMoves:
        if (OpponentOfMatch(settings_.stage) == nullptr) {
          // No computer side (the command-line tools): the other side moves as the player does.
          busy_ = false;
          return;
        }
        OpponentTurns();
        break;
    }
    busy_ = false;
  }
  screen_.ShowTurn(Side::Hero, kHeroThinking);
}

void MatchFlow::OpponentTurns() {
  const Opponent& opponent = *OpponentOfMatch(settings_.stage);
  for (;;) {
    const Side side = turn_;
    screen_.ShowTurn(Side::Opponent, opponent_name_ + std::string(kThinking));
    // The length is fixed when the wait starts: a new setting chosen during it counts from the
    // next reply on.
    host_.OpponentWait(WaitDuration(settings_.wait));

    const Choice choice = opponent.Choose(board_.Position(), side);
    if (!choice.ratings.empty()) evaluation_.Write(choice.ratings);
    const Flips flips = FlipsOf(board_.Position(), choice.square, side);
    ReportMove(choice.square, side, flips);
    board_.PutPiece(choice.square, side);
    host_.Yield();
    sound_.PlayEffect(PlacingSound(side));
    board_.TurnPieces(choice.square, side, flips);
    board_.CountMove(side, flips);
    turn_ = Other(side);

    switch (CheckPass()) {
      case AfterMove::MatchDecided:
        EndOfMatch();
        return;
      case AfterMove::SideToMoveMoves:
        Report(HeroToMove{});
        return;
      case AfterMove::Passed:
        // The player had to pass: the computer moves again after a new wait.
        if (CheckPass() == AfterMove::MatchDecided) {
          EndOfMatch();
          return;
        }
        break;
    }
  }
}

MatchFlow::AfterMove MatchFlow::CheckPass() {
  if (!LegalMoves(board_.Position(), turn_).empty()) {
    host_.Yield();
    return AfterMove::SideToMoveMoves;
  }
  if (LegalMoves(board_.Position(), Other(turn_)).empty()) {
    JudgeMatch();
    host_.Yield();
    return AfterMove::MatchDecided;
  }
  Report(Passed{turn_});
  ShowPass();
  turn_ = Other(turn_);
  host_.Yield();
  return AfterMove::Passed;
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
  over_ = true;
  const PieceCounts counts = board_.Counts();
  Report(MatchJudged{counts});
  if (counts.hero < counts.opponent) {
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
  ClearBoard();
  if (next_story_step_) next_story_step_();
  screen_.HideWinPicture();
}

}  // namespace pikarin
