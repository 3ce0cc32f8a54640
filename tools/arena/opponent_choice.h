#pragma once

#include <string>

#include "board/position.h"

namespace pikarin {

// The square the opponent of match `stage` plays for `colour` from `position` ({0, 0} if none).
Square ChoiceOf(Int stage, const Cells& position, Int colour);

// The final opponent's evaluation block for the moves of `colour`, playing nothing.
std::string EvaluationBlockOf(const Cells& position, Int colour);

}  // namespace pikarin
