#pragma once

#include <cstdint>

namespace pikarin {

// The two sides of a match: the hero, who always moves first, and the computer's opponent.
enum class Side : std::uint8_t { Hero, Opponent };

constexpr Side Other(Side side) {
  return side == Side::Hero ? Side::Opponent : Side::Hero;
}

// What a square holds: nothing, or a piece of one side.
enum class SquareHolds : std::uint8_t { Nothing, Hero, Opponent };

constexpr SquareHolds PieceOf(Side side) {
  return side == Side::Hero ? SquareHolds::Hero : SquareHolds::Opponent;
}

// One value for each side, read and written by side.
template <typename T>
struct BySide {
  T hero{};
  T opponent{};

  constexpr T& operator[](Side side) { return side == Side::Hero ? hero : opponent; }
  constexpr const T& operator[](Side side) const { return side == Side::Hero ? hero : opponent; }
  bool operator==(const BySide&) const = default;
};

}  // namespace pikarin
