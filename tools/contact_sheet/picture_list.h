#pragma once

// The picture lists (*.list beside the SVG files) name every picture and the pixel size the
// layout shows it at. The contact sheet and the picture tests both read them through here, so
// the two never disagree about what a line means.

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace pikarin {

struct PictureEntry {
  QString listName;  // file name of the list the entry came from, e.g. "title.list"
  int lineNumber = 0;
  QString file;  // picture file name, relative to the pictures folder
  int width = 0;
  int height = 0;
  QString note;  // the comment after '#', trimmed; says where the picture is used
};

struct ListLine {
  // Set for a picture line; empty for blank and comment-only lines.
  std::optional<PictureEntry> entry;
  // Set when the line could not be read; says why.
  QString problem;
};

// Reads one line of a list: `file W H  # note`. '#' starts a comment anywhere on the line.
ListLine parseListLine(QStringView line);

struct PictureLists {
  std::vector<PictureEntry> entries;
  std::vector<QString> problems;  // "name.list:line: reason", one per unreadable line or file
};

// Reads every *.list in the folder, in file-name order so the output is stable.
PictureLists readPictureLists(const QString& folder);

}  // namespace pikarin
