#include "opponents/opponent.h"

#include "opponents/look_ahead_opponent.h"
#include "opponents/square_weight_opponent.h"

namespace pikarin {

const Opponent* OpponentOfMatch(int match) {
  // カビ隊長 turns the most pieces; カビ男爵 and 謎の刺客 weigh the squares, the second far more;
  // カビ大王 looks a move ahead.
  static const SquareWeightOpponent greedy(0);
  static const SquareWeightOpponent square_weighing(10);
  static const SquareWeightOpponent square_first(100);
  static const LookAheadOpponent look_ahead;
  switch (match) {
    case 1:
      return &greedy;
    case 2:
      return &square_weighing;
    case 3:
      return &square_first;
    case 4:
      return &look_ahead;
    default:
      return nullptr;
  }
}

}  // namespace pikarin
