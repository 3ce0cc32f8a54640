#pragma once

#include <array>
#include <functional>
#include <string>

#include "board/board_model.h"
#include "host/sound.h"

namespace pikarin {

// The four computer opponents of the story, one per Stage:
//   1 "カビ隊長" CpuMove1: most pieces turned
//   2 "カビ男爵" CpuMove2: 10 x Weight of the square + pieces turned
//   3 "謎の刺客" CpuMove3: 100 x Weight of the square + pieces turned
//   4 "カビ大王" CpuMove4: one-move look-ahead with its own square values and edge rules
// Each is called with the candidate lists of `colour` freshly scanned and at least one
// candidate, plays one move on the board (animated while moves are shown) with its placing
// sound, and leaves FlipCount holding the counts of that move. Score and Turn are the caller's.
class Opponents {
 public:
  Opponents(BoardModel& board, Sound& sound);

  void CpuMove1(Int colour);
  void CpuMove2(Int colour);
  void CpuMove3(Int colour);
  void CpuMove4(Int colour);
  // The routine of `stage` (1..4); nothing for any other stage.
  void PlayStage(Int stage, Int colour);

  // Positional weights of the second and third opponents, Weight[x][y]; row and column 0 stay 0.
  std::array<std::array<Int, 9>, 9> Weight{};
  // Placing sound of each colour (index 0 unused).
  std::array<std::string, 3> SoundName;
  // True while the best-move command runs CpuMove4: it then rates and writes its block, and stops.
  bool BestMoveMode = false;
  // The evaluation window's text: CpuMove4 puts a block in front of it at every call.
  std::string EvaluationText;
  // Told after each block is written, so a window showing the text can follow it.
  std::function<void()> OnEvaluationWritten;

 private:
  // CpuMove1..3: rank the candidates by `factor` x Weight + pieces turned, the last of equals
  // winning, and play the best.
  void PlayBestRated(Int colour, Int factor);
  // The common ending of every routine: count, place, yield, sound, turn.
  void PlayChosen(Int x, Int y, Int colour);

  BoardModel& board_;
  Sound& sound_;
};

}  // namespace pikarin
