#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace pikarin {

// Breaks a story caption into lines that fit `width`. Lines break between phrases (文節, as
// ICU's Japanese phrase breaking finds them) and at spaces, never inside one of `names`; only
// where no such break lets a line fit does a line break inside a phrase, between any two Japanese
// characters. Among those layouts it takes as few lines as fit, as even as they can be (no last
// line of one or two characters while a more even break exists), and never starts a line with
// closing punctuation, a prolonged sound mark, a small kana or a dot leader, nor ends one with
// opening punctuation. Where a break at a space gives as few lines, it is taken: the staff lines
// break between the role and the name. Returns the caption with "\n" between its lines; the
// characters themselves are unchanged (the spaces at a break stay at the end of their line).
// `width_of` measures a line's text.
QString BreakCaptionIntoLines(const QString& caption,
                              const std::function<int(const QString&)>& width_of, int width,
                              const QStringList& names = {});

// Where ICU's Japanese phrase breaking allows a line break in `text`: the UTF-16 offsets of the
// first character of every phrase after the first. Empty when ICU cannot give them.
QList<qsizetype> PhraseBoundaries(const QString& text);

}  // namespace pikarin
