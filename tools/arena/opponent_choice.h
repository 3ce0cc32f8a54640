#pragma once

#include <string>

#include "board/position.h"

namespace pikarin {

// The square the opponent of match `stage` plays for `side` from `position` ({0, 0} if none).
Square ChoiceOf(int stage, const Position& position, Side side);

// The final opponent's evaluation block for the moves of `side`, playing nothing.
std::string EvaluationBlockOf(const Position& position, Side side);

}  // namespace pikarin
