#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/position.h"

namespace pikarin {

// A position as text: 8 lines of 8 characters, '.' empty, '1' or '2' a piece, row 1 first,
// column 1 leftmost. Used by the tools and by tests, so a test reads like the board it checks.
struct PositionError {
  int line = 0;  // 1-based line the problem was found on
  std::string message;
};

// Reads `text` into `position` (border cells left empty). Trailing empty lines are allowed.
std::optional<PositionError> ReadPosition(std::string_view text, Position& position);

// A position built from 8 row strings; throws std::invalid_argument on a malformed position.
Position PositionFromRows(const std::vector<std::string_view>& rows);
Position PositionFromRows(std::initializer_list<std::string_view> rows);

std::string PositionText(const Position& position);

// A column as players name it, 'A' to 'H' for 1 to 8, and a square as its column and row: "D3".
std::string ColumnName(int x);
std::string SquareName(Square square);

}  // namespace pikarin
