#pragma once

#include <string_view>

#include "board/board_model.h"
#include "match/game_globals.h"
#include "story/story_screen.h"

namespace pikarin {

// The story told on the main window in 37 steps: each click on the caption runs step Mes and
// counts Mes on. Four steps set up the matches; the last one ends the program.
class Story {
 public:
  Story(BoardModel& board, GameGlobals& globals, StoryScreen& screen)
      : board_(board), globals_(globals), screen_(screen) {}

  static constexpr std::string_view kPrologueCaption = "ぷろろーぐ";
  static constexpr int kLastStep = 36;

  // The click action of the caption (and of a won match's end).
  void Advance();
  // The fight picture grows from its corner before every match.
  void FightIntro();
  // Timer4, every 500 ms: the caption's pointer bobs.
  void CaptionPointerTick();

  Int Mes = 0;
  Int CursorPhase = 0;

 private:
  void RunStep(int n);
  void Flash(int flash_holder, int resting_holder);
  void SetUpMatch(int match);
  void ShowStoryAgain(int holder, std::string_view caption);

  BoardModel& board_;
  GameGlobals& globals_;
  StoryScreen& screen_;
};

// The caption of step n (empty for a step that sets up a match or ends the game).
std::string_view StepCaption(int n);

}  // namespace pikarin
