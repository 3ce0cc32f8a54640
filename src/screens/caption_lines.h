#pragma once

#include <QString>
#include <functional>

namespace pikarin {

// Breaks a story caption into lines that fit `width`: as few lines as fit, as even as they can
// be (no last line of one or two characters while a more even break exists), breaking between
// Japanese characters or at spaces but never before closing punctuation, a prolonged sound
// mark, a small kana or a dot leader, and never after opening punctuation. Where a break at a
// space gives as few lines, it is taken: the staff lines break between the role and the name.
// Returns the caption with "\n" between its lines; the characters themselves are unchanged
// (the spaces at a break stay at the end of their line). `width_of` measures a line's text.
QString BreakCaptionIntoLines(const QString& caption,
                              const std::function<int(const QString&)>& width_of, int width);

}  // namespace pikarin
