#include "match/evaluation_log.h"

#include "opponents/look_ahead_opponent.h"

namespace pikarin {

void EvaluationLog::Write(const std::vector<RatedSquare>& ratings) {
  text_.insert(0, EvaluationBlock(ratings));
  if (on_written) on_written();
}

}  // namespace pikarin
