#pragma once

#include <cstdint>

namespace pikarin {

// The game keeps its numbers (squares, scores, story steps, the final opponent's square values)
// in 16 bits.
using Int = std::int16_t;

inline constexpr Int kEmpty = 0;
inline constexpr Int kPlayer = 1;  // the hero, always first to move
inline constexpr Int kCpu = 2;

constexpr Int Other(Int colour) {
  return static_cast<Int>(3 - colour);
}

// Index of the piece image of square (x, y): 0 top-left, 7 top-right, 56 bottom-left.
constexpr int PieceIndex(int x, int y) {
  return (y - 1) * 8 + (x - 1);
}

}  // namespace pikarin
