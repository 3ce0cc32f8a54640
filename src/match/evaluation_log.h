#pragma once

#include <functional>
#include <string>
#include <vector>

#include "opponents/opponent.h"

namespace pikarin {

// The text of the evaluation window: every rating the final opponent makes puts a block in
// front of it, newest first.
class EvaluationLog {
 public:
  void Write(const std::vector<RatedSquare>& ratings);
  const std::string& text() const { return text_; }
  void Clear() { text_.clear(); }

  // Told after each block is written, so a window showing the text can follow it.
  std::function<void()> on_written;

 private:
  std::string text_;
};

// The evaluation window's block for one rating: an empty line, a separator, then "(x,y) 値v" for
// each move, best first, each line ended by a carriage return.
std::string EvaluationBlock(const std::vector<RatedSquare>& ratings);

}  // namespace pikarin
