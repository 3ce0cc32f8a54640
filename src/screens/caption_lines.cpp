#include "screens/caption_lines.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QSet>
#include <limits>
#include <memory>
#include <tuple>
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
// spaces that follow it, and where it starts in the caption. Leading spaces belong to the first
// piece.
struct Piece {
  QString text;
  qsizetype start = 0;
};

std::vector<Piece> Pieces(const QString& caption) {
  std::vector<Piece> pieces;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const QChar c = caption[i];
    const bool continues =
        !pieces.empty() && (IsSpace(c) || (IsLatin(c) && IsLatin(pieces.back().text.back())) ||
                            WithoutTrailingSpaces(pieces.back().text).isEmpty());
    if (continues) {
      pieces.back().text.append(c);
    } else {
      pieces.push_back({QString(c), i});
    }
  }
  return pieces;
}

// True for the offsets strictly inside an occurrence of one of the names.
std::vector<bool> InsideNames(const QString& caption, const QStringList& names) {
  std::vector<bool> inside(static_cast<std::size_t>(caption.size()) + 1, false);
  for (const QString& name : names) {
    if (name.isEmpty()) continue;
    for (qsizetype at = caption.indexOf(name); at >= 0; at = caption.indexOf(name, at + 1)) {
      for (qsizetype i = at + 1; i < at + name.size(); ++i)
        inside[static_cast<std::size_t>(i)] = true;
    }
  }
  return inside;
}

bool MayBreakBefore(const std::vector<Piece>& pieces, std::size_t at) {
  const QString& before = pieces[at - 1].text;
  const QString& after = pieces[at].text;
  if (NoLineStart().contains(after.front())) return false;
  // Spaces at the end of a piece allow a break even after an opening bracket.
  return IsSpace(before.back()) || !NoLineEnd().contains(before.back());
}

int Characters(const QString& line) {
  int count = 0;
  for (const QChar c : line) count += IsSpace(c) ? 0 : 1;
  return count;
}

// How a layout ranks, most important first: no line wider than the box where any layout avoids
// it, no name broken, as few breaks inside a phrase as can be (a reader stumbles on each), as few
// lines as fit, and then the lowest badness.
struct Cost {
  int overflow = 0;
  int breaks_in_names = 0;
  int breaks_in_phrases = 0;
  int lines = 0;
  double badness = 0;
  bool operator<(const Cost& other) const {
    return std::tie(overflow, breaks_in_names, breaks_in_phrases, lines, badness) <
           std::tie(other.overflow, other.breaks_in_names, other.breaks_in_phrases, other.lines,
                    other.badness);
  }
};

// One line break iterator for the program: creating it loads ICU's Japanese dictionary.
icu::BreakIterator* PhraseBreaker() {
  static const std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
    if (U_FAILURE(status)) made.reset();
    return made;
  }();
  return breaker.get();
}

}  // namespace

QList<qsizetype> PhraseBoundaries(const QString& text) {
  QList<qsizetype> boundaries;
  icu::BreakIterator* const breaker = PhraseBreaker();
  if (breaker == nullptr || text.isEmpty()) return boundaries;
  // ICU and QString both count UTF-16 code units, so the offsets carry over unchanged.
  const icu::UnicodeString unicode(false, reinterpret_cast<const UChar*>(text.utf16()),
                                   static_cast<int32_t>(text.size()));
  breaker->setText(unicode);
  for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next()) {
    if (at < text.size()) boundaries.append(at);
  }
  // The iterator keeps a reference to its text: leave it one that outlives this call.
  static const icu::UnicodeString kNoText;
  breaker->setText(kNoText);
  return boundaries;
}

QString BreakCaptionIntoLines(const QString& caption,
                              const std::function<int(const QString&)>& width_of, int width,
                              const QStringList& names) {
  const std::vector<Piece> pieces = Pieces(caption);
  const std::size_t count = pieces.size();
  if (count == 0) return caption;
  const auto line_of = [&](std::size_t from, std::size_t to) {
    QString line;
    for (std::size_t i = from; i < to; ++i) line += pieces[i].text;
    return line;
  };
  const QList<qsizetype> boundary_list = PhraseBoundaries(caption);
  const QSet<qsizetype> phrase_starts(boundary_list.begin(), boundary_list.end());
  const std::vector<bool> inside_names = InsideNames(caption, names);
  // What a break before piece i costs: not allowed at all, nothing (between phrases or at a
  // space), a break inside a phrase, or one inside a name.
  enum class Break { kNever, kBetweenPhrases, kInPhrase, kInName };
  std::vector<Break> break_before(count, Break::kNever);
  for (std::size_t i = 1; i < count; ++i) {
    if (!MayBreakBefore(pieces, i)) continue;
    if (inside_names[static_cast<std::size_t>(pieces[i].start)]) {
      break_before[i] = Break::kInName;
    } else if (IsSpace(pieces[i - 1].text.back()) || phrase_starts.contains(pieces[i].start)) {
      break_before[i] = Break::kBetweenPhrases;
    } else {
      break_before[i] = Break::kInPhrase;
    }
  }
  const double full = static_cast<double>(width) * width;

  // best[j]: the best way to set pieces 0..j-1, ending with a line break before piece j. Every
  // j after an allowed break is reached: a line too wide only costs its overflow.
  std::vector<Cost> best(count + 1);
  std::vector<bool> reached(count + 1, false);
  std::vector<std::size_t> line_start(count + 1, 0);
  reached[0] = true;
  for (std::size_t to = 1; to <= count; ++to) {
    for (std::size_t from = to; from-- > 0;) {
      if (!reached[from]) continue;
      if (from > 0 && break_before[from] == Break::kNever) continue;
      const QString line = line_of(from, to);
      const int line_width = width_of(WithoutTrailingSpaces(line));
      Cost cost = best[from];
      cost.lines += 1;
      cost.overflow += std::max(0, line_width - width);
      if (from > 0 && break_before[from] == Break::kInPhrase) cost.breaks_in_phrases += 1;
      if (from > 0 && break_before[from] == Break::kInName) cost.breaks_in_names += 1;
      // Even lines: the squares of what each line leaves free add up least when all are alike.
      const double slack = std::max(0, width - line_width);
      cost.badness += slack * slack;
      if (to == count && from > 0 && Characters(line) <= 2) cost.badness += 4 * full;
      if (from > 0 && IsSpace(pieces[from - 1].text.back())) cost.badness -= 2 * full;
      if (!reached[to] || cost < best[to]) {
        reached[to] = true;
        best[to] = cost;
        line_start[to] = from;
      }
    }
  }

  QStringList lines;
  for (std::size_t to = count; to > 0; to = line_start[to]) {
    lines.prepend(line_of(line_start[to], to));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace pikarin
