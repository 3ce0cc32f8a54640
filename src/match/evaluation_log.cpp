/*
 * Formats a list of rated squares as a text block and puts it at the front of the log text, so the
 * newest rating comes first, then tells any listener that a block was written.
 */
#include "match/evaluation_log.h"

#include <charconv>

namespace pikarin {

namespace {

void AppendNumber(std::string& text, int value) {
  char digits[8];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, result.ptr);
}

}  // namespace

void EvaluationLog::Write(const std::vector<RatedSquare>& ratings) {
  // Inserting at position zero rather than appending is what keeps the newest block on top.
  text_.insert(0, EvaluationBlock(ratings));
  if (on_written) on_written();
}

std::string EvaluationBlock(const std::vector<RatedSquare>& ratings) {
  std::string block = "\r---------------\r";
  for (const RatedSquare& rated : ratings) {
    block += '(';
    AppendNumber(block, rated.square.x);
    block += ',';
    AppendNumber(block, rated.square.y);
    block += ") 値";
    AppendNumber(block, rated.value);
    block += '\r';
  }
  return block;
}

}  // namespace pikarin
