/*
 * Tests the picture list reader at two levels. parseListLine, on a single line, yields an entry, a
 * problem text, or neither for blank and comment lines. readPictureLists, on a temporary folder,
 * gathers the entries of every .list file with their list name and line number, and puts each
 * problem's place in front of it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "picture_list.h"

namespace {

using pikarin::parseListLine;

// One accepted line and the fields it must give; note is empty when the line has no comment.
struct GoodLine {
  const char* text;
  const char* file;
  int width;
  int height;
  const char* note;
};

TEST(PictureListLine, ReadsFileSizeAndNote) {
  // The cases cover tabs as separators, a '#' right after a number, and spaces around the note,
  // which are trimmed.
  const GoodLine cases[] = {
      {"title_screen.svg 500 400  # title window background", "title_screen.svg", 500, 400,
       "title window background"},
      {"\tclose_mark.svg\t16 16", "close_mark.svg", 16, 16, ""},
      {"a.svg 1 4096#no space before the comment", "a.svg", 1, 4096, "no space before the comment"},
      {"  word_end.svg   100   30   #  trimmed  ", "word_end.svg", 100, 30, "trimmed"},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.text);
    const pikarin::ListLine line = parseListLine(QString::fromUtf8(c.text));
    EXPECT_TRUE(line.problem.isEmpty()) << line.problem.toStdString();
    ASSERT_TRUE(line.entry.has_value());
    EXPECT_EQ(line.entry->file, QString::fromUtf8(c.file));
    EXPECT_EQ(line.entry->width, c.width);
    EXPECT_EQ(line.entry->height, c.height);
    EXPECT_EQ(line.entry->note, QString::fromUtf8(c.note));
  }
}

TEST(PictureListLine, SkipsBlankAndCommentLines) {
  for (const char* text : {"", "   ", "# pictures of the title window", "  # a.svg 1 1"}) {
    SCOPED_TRACE(text);
    const pikarin::ListLine line = parseListLine(QString::fromUtf8(text));
    EXPECT_FALSE(line.entry.has_value());
    EXPECT_TRUE(line.problem.isEmpty());
  }
}

TEST(PictureListLine, RejectsMalformedLines) {
  // Rejected: too few or too many fields, non-integer or non-positive sizes, a size above the
  // largest accepted (4096 passes above, 5000 fails), and a file name with a folder part.
  for (const char* text : {"a.svg", "a.svg 10", "a.svg 10 20 30", "a.svg ten 20", "a.svg 10 0",
                           "a.svg -5 20", "a.svg 10 5000", "a.svg 10.5 20", "sub/a.svg 10 20"}) {
    SCOPED_TRACE(text);
    const pikarin::ListLine line = parseListLine(QString::fromUtf8(text));
    EXPECT_FALSE(line.entry.has_value());
    EXPECT_FALSE(line.problem.isEmpty());
  }
}

// An ASSERT in a void helper only returns from the helper, so a failed open records a failure and
// skips the write while the calling test goes on.
void writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(PictureLists, ReadsEveryListInNameOrderAndReportsBadLinesWithTheirPlace) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  writeFile(dir.filePath("b.list"), "# second\nb.svg 2 3  # bee\n\nbroken line here too\n");
  writeFile(dir.filePath("a.list"), "a.svg 10 20\n");
  writeFile(dir.filePath("notes.txt"), "c.svg 1 1\n");

  const pikarin::PictureLists lists = pikarin::readPictureLists(dir.path());
  ASSERT_EQ(lists.entries.size(), 2u);
  EXPECT_EQ(lists.entries[0].listName, "a.list");
  EXPECT_EQ(lists.entries[0].file, "a.svg");
  EXPECT_EQ(lists.entries[0].lineNumber, 1);
  EXPECT_EQ(lists.entries[1].listName, "b.list");
  EXPECT_EQ(lists.entries[1].file, "b.svg");
  EXPECT_EQ(lists.entries[1].lineNumber, 2);
  EXPECT_EQ(lists.entries[1].note, "bee");
  ASSERT_EQ(lists.problems.size(), 1u);
  // Each problem starts with "listname:line: " before its text.
  EXPECT_TRUE(lists.problems[0].startsWith("b.list:4: ")) << lists.problems[0].toStdString();
}

}  // namespace
