// Checks every picture the lists name: it loads in Qt's SVG renderer without complaint, is drawn
// at the size the game shows it at, draws something, and uses nothing the renderer would
// silently skip. Also checks the folder as a whole: no unlisted, doubly listed or malformed
// entries.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <ostream>
#include <vector>

#include "picture_list.h"

namespace pikarin {
// Names the failing picture in gtest's messages instead of dumping its bytes.
void PrintTo(const PictureEntry& entry, std::ostream* out) {
  *out << entry.listName.toStdString() << ':' << entry.lineNumber << ' ' << entry.file.toStdString()
       << ' ' << entry.width << 'x' << entry.height;
}
}  // namespace pikarin

namespace {

using pikarin::PictureEntry;

const QString kPictureDir = QStringLiteral(PIKARIN_PICTURE_SOURCE_DIR);

const pikarin::PictureLists& pictureLists() {
  static const pikarin::PictureLists lists = pikarin::readPictureLists(kPictureDir);
  return lists;
}

QString picturePath(const PictureEntry& entry) {
  return QDir(kPictureDir).filePath(entry.file);
}

// Collects what Qt logs while a picture loads: the SVG renderer reports unresolved references
// and misplaced elements only as warnings and then draws without them.
class WarningRecorder {
 public:
  WarningRecorder() {
    recorded().clear();
    previous_ = qInstallMessageHandler(&WarningRecorder::record);
  }
  ~WarningRecorder() { qInstallMessageHandler(previous_); }
  WarningRecorder(const WarningRecorder&) = delete;
  WarningRecorder& operator=(const WarningRecorder&) = delete;

  QStringList messages() const { return recorded(); }

 private:
  static QStringList& recorded() {
    static QStringList messages;
    return messages;
  }
  static void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) recorded() << message;
  }
  QtMessageHandler previous_ = nullptr;
};

class ListedPicture : public ::testing::TestWithParam<PictureEntry> {};

TEST_P(ListedPicture, LoadsWithoutWarnings) {
  const PictureEntry& entry = GetParam();
  ASSERT_TRUE(QFileInfo::exists(picturePath(entry))) << entry.file.toStdString() << " is missing";
  WarningRecorder warnings;
  QSvgRenderer renderer(picturePath(entry));
  EXPECT_TRUE(renderer.isValid());
  EXPECT_TRUE(warnings.messages().isEmpty())
      << warnings.messages().join(QStringLiteral("\n")).toStdString();
}

TEST_P(ListedPicture, IsDrawnAtItsListedSize) {
  const PictureEntry& entry = GetParam();
  QSvgRenderer renderer(picturePath(entry));
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, entry.width, entry.height));
  EXPECT_EQ(renderer.defaultSize(), QSize(entry.width, entry.height));
}

TEST_P(ListedPicture, RendersSomethingOpaque) {
  const PictureEntry& entry = GetParam();
  QSvgRenderer renderer(picturePath(entry));
  ASSERT_TRUE(renderer.isValid());
  QImage image(entry.width, entry.height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, entry.width, entry.height));
  painter.end();
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) opaque += qAlpha(line[x]) >= 128 ? 1 : 0;
  }
  EXPECT_GT(opaque, 0) << "nothing visible at " << entry.width << "x" << entry.height;
}

TEST_P(ListedPicture, UsesOnlyWhatTheRendererDraws) {
  // Qt's renderer skips these elements, or (for text) draws them with whatever fonts the machine
  // has; either way the picture would not look as drawn.
  static const QSet<QString> kIgnored = {
      QStringLiteral("filter"),  QStringLiteral("mask"),     QStringLiteral("clipPath"),
      QStringLiteral("pattern"), QStringLiteral("style"),    QStringLiteral("text"),
      QStringLiteral("tspan"),   QStringLiteral("textPath"), QStringLiteral("foreignObject"),
      QStringLiteral("marker"),  QStringLiteral("symbol")};
  // The same effects given as attributes are skipped too.
  static const QSet<QString> kIgnoredAttributes = {QStringLiteral("filter"), QStringLiteral("mask"),
                                                   QStringLiteral("clip-path")};
  const PictureEntry& entry = GetParam();
  QFile file(picturePath(entry));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QStringList found;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    if (kIgnored.contains(name))
      found << QStringLiteral("<%1> on line %2").arg(name).arg(xml.lineNumber());
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      const QString attributeName = attribute.name().toString();
      // A picture must be whole in itself: links may only point inside the file.
      if (attributeName == QLatin1String("href") && !attribute.value().startsWith(u'#')) {
        found << QStringLiteral("outside link %1 on line %2")
                     .arg(attribute.value().toString())
                     .arg(xml.lineNumber());
      }
      if (kIgnoredAttributes.contains(attributeName)) {
        found << QStringLiteral("attribute %1 on line %2").arg(attributeName).arg(xml.lineNumber());
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("\n")).toStdString();
}

std::string testName(const ::testing::TestParamInfo<PictureEntry>& info) {
  auto nameOf = [](const PictureEntry& entry) {
    std::string name = QFileInfo(entry.listName).completeBaseName().toStdString() + "_" +
                       QFileInfo(entry.file).completeBaseName().toStdString();
    for (char& c : name) {
      const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      if (!alnum) c = '_';
    }
    return name;
  };
  std::string name = nameOf(info.param);
  // A file listed twice would give two tests one name; the listing itself fails below.
  const auto& entries = pictureLists().entries;
  for (size_t i = 0; i < info.index && i < entries.size(); ++i) {
    if (nameOf(entries[i]) == name) return name + "_" + std::to_string(info.index);
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, ListedPicture, ::testing::ValuesIn(pictureLists().entries),
                         testName);

TEST(PictureFolder, ListsHaveNoMalformedLines) {
  QStringList problems;
  for (const QString& problem : pictureLists().problems) problems << problem;
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n")).toStdString();
}

TEST(PictureFolder, EverySvgIsListedExactlyOnce) {
  QMap<QString, QStringList> places;
  for (const PictureEntry& entry : pictureLists().entries) {
    places[entry.file] << QStringLiteral("%1:%2").arg(entry.listName).arg(entry.lineNumber);
  }
  const QStringList files =
      QDir(kPictureDir).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty()) << "no pictures in the pictures folder";
  for (const QString& file : files) {
    EXPECT_TRUE(places.contains(file)) << file.toStdString() << " is in no list";
  }
  for (auto it = places.cbegin(); it != places.cend(); ++it) {
    EXPECT_EQ(it.value().size(), 1)
        << it.key().toStdString() << " is listed at " << it.value().join(", ").toStdString();
  }
}

}  // namespace
