/*
 * Parses picture list files into entries of file name and pixel size, and builds a located message
 * for each line or file that cannot be read. parseListLine splits off the '#' note first. It then
 * checks the field count, both sizes and the file name in that order, and stops at the first
 * failure. readPictureLists walks the folder's *.list files in name order and stamps each good
 * entry with its list name and line number.
 */
#include "picture_list.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace pikarin {

namespace {

// A size beyond this is a typo, not a picture of ours; the largest window is well under it.
constexpr int kLargestSide = 4096;

// Accepts only base-10 whole numbers from 1 to kLargestSide, so "0", "-3", "12px" and "5000" all
// give nullopt.
std::optional<int> parseSide(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok || value <= 0 || value > kLargestSide) return std::nullopt;
  return value;
}

}  // namespace

ListLine parseListLine(QStringView line) {
  ListLine result;
  // Everything after the first '#' is the note, so "a.svg 16 16 # menu" gives the fields a.svg, 16
  // and 16 and the note "menu".
  const qsizetype hash = line.indexOf(u'#');
  const QStringView body = hash < 0 ? line : line.left(hash);
  const QString note = hash < 0 ? QString() : line.mid(hash + 1).trimmed().toString();

  static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
  const QStringList fields = body.toString().split(kSpaces, Qt::SkipEmptyParts);
  // Blank and comment-only lines return neither an entry nor a problem, and the caller skips them.
  if (fields.isEmpty()) return result;
  if (fields.size() != 3) {
    result.problem = QStringLiteral("expected `file W H`, found %1 field(s)").arg(fields.size());
    return result;
  }
  const std::optional<int> width = parseSide(fields[1]);
  const std::optional<int> height = parseSide(fields[2]);
  if (!width || !height) {
    result.problem = QStringLiteral("size `%1 %2` is not two whole numbers from 1 to %3")
                         .arg(fields[1], fields[2])
                         .arg(kLargestSide);
    return result;
  }
  if (fields[0].contains(u'/') || fields[0].contains(u'\\')) {
    // Pictures live flat in one folder; a path would escape it once copied.
    result.problem = QStringLiteral("`%1` is a path, not a file name").arg(fields[0]);
    return result;
  }
  PictureEntry entry;
  entry.file = fields[0];
  entry.width = *width;
  entry.height = *height;
  entry.note = note;
  result.entry = entry;
  return result;
}

PictureLists readPictureLists(const QString& folder) {
  PictureLists lists;
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({QStringLiteral("*.list")}, QDir::Files | QDir::Readable, QDir::Name);
  for (const QString& name : names) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      lists.problems.push_back(QStringLiteral("%1: cannot be read").arg(name));
      continue;
    }
    QTextStream stream(&file);
    // Counts every line from 1, blank and comment lines included, so a reported number matches the
    // line's position in the file.
    int number = 0;
    QString text;
    while (stream.readLineInto(&text)) {
      ++number;
      ListLine line = parseListLine(text);
      if (!line.problem.isEmpty()) {
        lists.problems.push_back(
            QStringLiteral("%1:%2: %3").arg(name).arg(number).arg(line.problem));
      } else if (line.entry) {
        line.entry->listName = name;
        line.entry->lineNumber = number;
        lists.entries.push_back(*line.entry);
      }
    }
  }
  return lists;
}

}  // namespace pikarin
