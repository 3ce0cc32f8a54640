#pragma once

#include "board/board_model.h"
#include "board/board_view.h"
#include "host/host.h"
#include "host/sound.h"
#include "match/evaluation_log.h"
#include "match/game_globals.h"
#include "match/match_flow.h"
#include "match/match_screen.h"
#include "story/story.h"
#include "story/story_screen.h"

namespace pikarin {

// The three screens of the main window that the game draws on.
struct GameScreens {
  BoardView& board;
  MatchScreen& match;
  StoryScreen& story;
};

// The game itself: the board, the match flow, the story and the values they share. It knows nothing
// of windows or audio: the main window shows it through the screens it is given and forwards the
// player's input to it, and it reaches time, the program's end and sound only through the host and
// the sound.
class Game {
 public:
  Game(GameScreens screens, Host& host, Sound& sound);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // What the main window's opening prepares: the slowest wait, the opening position, and the
  // music of the first three matches, loaded but not started.
  void Load();

  // The hidden best-move command: the final opponent rates the moves of the side to move and
  // writes its evaluation block, playing nothing. Not while a turn runs.
  void RateOwnMoves();

  BoardModel& board() { return board_; }
  const BoardModel& board() const { return board_; }
  EvaluationLog& evaluation() { return evaluation_; }
  MatchFlow& match() { return match_; }
  Story& story() { return story_; }
  GameGlobals& globals() { return globals_; }

 private:
  Sound& sound_;
  GameGlobals globals_;
  EvaluationLog evaluation_;
  BoardModel board_;
  MatchFlow match_;
  Story story_;
};

}  // namespace pikarin
