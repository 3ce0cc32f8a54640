#pragma once

#include <cstdint>

namespace pikarin {

// The game keeps its numbers in 16 bits and its flags as -1 (true) / 0 (false);
// both are observable (scores, step numbers, the evaluation block), so we keep them.
using Int = std::int16_t;

inline constexpr Int kTrue = -1;
inline constexpr Int kFalse = 0;

inline constexpr Int kEmpty = 0;
inline constexpr Int kPlayer = 1;  // the hero, always first to move
inline constexpr Int kCpu = 2;

constexpr Int Other(Int colour) {
  return static_cast<Int>(3 - colour);
}

// Room for every square of the board, so a position with many legal moves is never cut short.
inline constexpr int kCandidateCapacity = 64;
// Scans clear this many entries of the candidate lists; later entries keep stale squares.
inline constexpr int kClearedEntries = 20;

// The eight directions, always tried in this order: up-left, up, up-right, left, right,
// down-left, down, down-right (index 1..8; index 0 unused).
inline constexpr int kDx[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1};
inline constexpr int kDy[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};

// Index of the piece image of square (x, y): 0 top-left, 7 top-right, 56 bottom-left.
constexpr int PieceIndex(int x, int y) {
  return (y - 1) * 8 + (x - 1);
}

}  // namespace pikarin
