/*
 * Loads a board written as text into the game, failing the test when the text does not parse.
 */
#include "fake_game.h"

#include <gtest/gtest.h>

namespace pikarin {

void FakeGame::SetPosition(std::string_view rows) {
  pikarin::Position position;
  ASSERT_FALSE(ReadPosition(std::string(rows), position).has_value());
  game.SetPosition(position);
}

}  // namespace pikarin
