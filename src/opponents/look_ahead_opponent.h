#pragma once

#include <string>
#include <vector>

#include "opponents/opponent.h"

namespace pikarin {

// The final opponent: it gives every square a value (lower is better: corners prized, their
// neighbours shunned), then rates each legal move by looking one move ahead — a reply that takes
// a corner costs, leaving the other side no reply gains — and by rules for the edges and for
// the lines it would turn. It plays the lowest value.
class LookAheadOpponent final : public Opponent {
 public:
  Choice Choose(const Position& position, Side side) const override;

  // Every legal move of `side` with its value, best first; empty when there is none.
  std::vector<RatedSquare> Rate(const Position& position, Side side) const;
};

}  // namespace pikarin
