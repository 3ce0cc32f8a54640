#include "game/game.h"

#include "opponents/look_ahead_opponent.h"

namespace pikarin {

Game::Game(GameScreens screens, Host& host, Sound& sound)
    : sound_(sound),
      board_(screens.board, host),
      match_(board_, settings_, evaluation_, screens.match, host, sound),
      story_(match_, screens.story, host, sound) {
  // A won match goes on with the story, as a click on the caption would.
  match_.SetNextStoryStep([this] { story_.Advance(); });
  match_.SetReport(report_);
  story_.SetReport(report_);
  // A match is reported as it begins, with the square the keys' cursor starts on.
  story_.SetMatchSetUp([this] {
    const Square cursor = match_.NextCursorSquare();
    report_.Send(MatchStarted{match_.OpponentName(), cursor, board_.Position()[cursor]});
  });
}

void Game::Load() {
  settings_.wait = WaitSetting::Slow;
  match_.ClearBoard();
  sound_.LoadMusic("spain.mid");
}

void Game::RateOwnMoves() {
  if (match_.TurnRunning()) return;
  evaluation_.Write(LookAheadOpponent().Rate(board_.Position(), match_.ToMove()));
}

}  // namespace pikarin
