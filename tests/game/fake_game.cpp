#include "fake_game.h"

#include <gtest/gtest.h>

namespace pikarin {

void FakeGame::SetPosition(std::string_view rows) {
  Cells cells;
  ASSERT_FALSE(ReadPosition(std::string(rows), cells).has_value());
  game.SetPosition(cells);
}

}  // namespace pikarin
