#include "screens/caption_lines.h"

#include <QStringList>
#include <limits>
#include <vector>

namespace pikarin {
namespace {

// Characters a line must not start with: closing brackets and punctuation, marks that lean on
// the character before them, small kana, and dot leaders.
const QString& NoLineStart() {
  static const QString characters = QStringLiteral(
      "、。，．・：；？！゛゜ヽヾゝゞ々ー～’”）〕］｝〉》」』】…‥･"
      "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      "!),.:;?]}");
  return characters;
}

// Characters a line must not end with: opening brackets.
const QString& NoLineEnd() {
  static const QString characters = QStringLiteral("（〔［｛〈《「『【‘“([{");
  return characters;
}

bool IsSpace(QChar c) {
  return c == QLatin1Char(' ') || c == QChar(0x3000);
}

QString WithoutTrailingSpaces(QString line) {
  while (!line.isEmpty() && IsSpace(line.back())) line.chop(1);
  return line;
}

// Latin letters, digits and signs run together into one word that is never broken.
bool IsLatin(QChar c) {
  return c.unicode() < 0x80 && !IsSpace(c);
}

// The pieces a line may break between: a Japanese character or a Latin word, each with the
// spaces that follow it. Leading spaces belong to the first piece.
QStringList Pieces(const QString& caption) {
  QStringList pieces;
  for (const QChar c : caption) {
    const bool continues =
        !pieces.isEmpty() && (IsSpace(c) || (IsLatin(c) && IsLatin(pieces.last().back())) ||
                              WithoutTrailingSpaces(pieces.last()).isEmpty());
    if (continues) {
      pieces.last().append(c);
    } else {
      pieces.append(QString(c));
    }
  }
  return pieces;
}

bool MayBreakBefore(const QStringList& pieces, qsizetype at) {
  const QString& before = pieces[at - 1];
  const QString& after = pieces[at];
  if (NoLineStart().contains(after.front())) return false;
  // Spaces at the end of a piece allow a break even after an opening bracket.
  return IsSpace(before.back()) || !NoLineEnd().contains(before.back());
}

int Characters(const QString& line) {
  int count = 0;
  for (const QChar c : line) count += IsSpace(c) ? 0 : 1;
  return count;
}

// How a layout ranks: fewer lines first, then a lower badness.
struct Cost {
  int lines = 0;
  double badness = 0;
  bool operator<(const Cost& other) const {
    return lines != other.lines ? lines < other.lines : badness < other.badness;
  }
};

}  // namespace

QString BreakCaptionIntoLines(const QString& caption,
                              const std::function<int(const QString&)>& width_of, int width) {
  const QStringList pieces = Pieces(caption);
  const qsizetype count = pieces.size();
  if (count == 0) return caption;
  const auto line_of = [&](qsizetype from, qsizetype to) {
    QString line;
    for (qsizetype i = from; i < to; ++i) line += pieces[i];
    return line;
  };
  const double full = static_cast<double>(width) * width;

  // best[j]: the best way to set pieces 0..j-1, ending with a line break before piece j.
  constexpr Cost kUnreached{std::numeric_limits<int>::max(), 0};
  std::vector<Cost> best(static_cast<std::size_t>(count) + 1, kUnreached);
  std::vector<qsizetype> line_start(static_cast<std::size_t>(count) + 1, 0);
  best[0] = {0, 0};
  for (qsizetype to = 1; to <= count; ++to) {
    for (qsizetype from = to - 1; from >= 0; --from) {
      if (best[static_cast<std::size_t>(from)].lines == kUnreached.lines) continue;
      if (from > 0 && !MayBreakBefore(pieces, from)) continue;
      const QString line = line_of(from, to);
      const int line_width = width_of(WithoutTrailingSpaces(line));
      // A piece too wide for any line still gets a line of its own.
      if (line_width > width && to - from > 1) break;
      Cost cost = best[static_cast<std::size_t>(from)];
      cost.lines += 1;
      // Even lines: the squares of what each line leaves free add up least when all are alike.
      const double slack = std::max(0, width - line_width);
      cost.badness += slack * slack;
      if (to == count && from > 0 && Characters(line) <= 2) cost.badness += 4 * full;
      if (from > 0 && IsSpace(pieces[from - 1].back())) cost.badness -= 2 * full;
      if (cost < best[static_cast<std::size_t>(to)]) {
        best[static_cast<std::size_t>(to)] = cost;
        line_start[static_cast<std::size_t>(to)] = from;
      }
    }
  }

  QStringList lines;
  for (qsizetype to = count; to > 0; to = line_start[static_cast<std::size_t>(to)]) {
    lines.prepend(line_of(line_start[static_cast<std::size_t>(to)], to));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace pikarin
