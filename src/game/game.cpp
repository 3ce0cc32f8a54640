#include "game/game.h"

namespace pikarin {

Game::Game(GameScreens screens, Host& host, Sound& sound)
    : sound_(sound),
      board_(screens.board, host),
      opponents_(board_, sound),
      match_(board_, opponents_, globals_, screens.match, host, sound),
      story_(board_, globals_, screens.story, host, sound) {
  // A won match goes on with the story, as a click on the caption would.
  match_.SetNextStoryStep([this] { story_.Advance(); });
}

void Game::Load() {
  globals_.WaitCount = 100000;
  board_.NewBoard();
  opponents_.SoundName = {"", "sd(1).dat", "sd(2).dat"};
  sound_.LoadMusic("spain.mid");
  opponents_.BestMoveMode = false;
}

void Game::RateOwnMoves() {
  if (board_.Busy) return;
  board_.Busy = true;
  opponents_.BestMoveMode = true;
  board_.ScanMoves(board_.Turn);
  opponents_.CpuMove4(board_.Turn);
  opponents_.BestMoveMode = false;
  board_.Busy = false;
}

}  // namespace pikarin
