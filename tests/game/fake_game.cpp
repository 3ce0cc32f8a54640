#include "fake_game.h"

#include <gtest/gtest.h>

namespace pikarin {

void FakeGame::SetPosition(std::string_view rows) {
  Cells cells;
  ASSERT_FALSE(ReadPosition(std::string(rows), cells).has_value());
  BoardModel& board = game.board();
  board.Board = cells;
  board.Score = {0, 0, 0};
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if (cells(x, y) != kEmpty) ++board.Score[static_cast<std::size_t>(cells(x, y))];
    }
  }
  board.Score[0] = static_cast<Int>(board.Score[1] + board.Score[2]);
}

}  // namespace pikarin
