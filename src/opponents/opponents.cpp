#include "opponents/opponents.h"

namespace pikarin {
namespace {

// Corners 10, their edge neighbours 1, other edge squares 4; on the second ring the
// diagonal neighbours of the corners 1 and the rest 2; the centre 3.
constexpr Int kWeightRows[8][8] = {
    {10, 1, 4, 4, 4, 4, 1, 10}, {1, 1, 2, 2, 2, 2, 1, 1},   {4, 2, 3, 3, 3, 3, 2, 4},
    {4, 2, 3, 3, 3, 3, 2, 4},   {4, 2, 3, 3, 3, 3, 2, 4},   {4, 2, 3, 3, 3, 3, 2, 4},
    {1, 1, 2, 2, 2, 2, 1, 1},   {10, 1, 4, 4, 4, 4, 1, 10},
};

}  // namespace

Opponents::Opponents(BoardModel& board, Sound& sound) : board_(board), sound_(sound) {
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      Weight[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = kWeightRows[y - 1][x - 1];
    }
  }
  SoundName = {"", "sd(1).dat", "sd(2).dat"};
}

void Opponents::PlayStage(Int stage, Int colour) {
  switch (stage) {
    case 1:
      CpuMove1(colour);
      break;
    case 2:
      CpuMove2(colour);
      break;
    case 3:
      CpuMove3(colour);
      break;
    case 4:
      CpuMove4(colour);
      break;
    default:
      break;
  }
}

void Opponents::PlayChosen(Int x, Int y, Int colour) {
  board_.CountFlips(x, y, colour);
  board_.PutStone(x, y, colour);
  board_.host().Yield();
  sound_.PlayEffect(SoundName[static_cast<std::size_t>(colour)]);
  board_.FlipStones(x, y, colour);
}

}  // namespace pikarin
