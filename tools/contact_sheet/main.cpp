// contact_sheet <pictures-dir> <out.png>
//
// Renders every picture named in the folder's *.list files at its listed size, on a checkerboard
// so transparency shows, into one PNG. Small pictures are also rendered at 3x beside the real
// size: the 1x copy shows whether they read on screen, the 3x copy shows what was drawn.
// Pictures that fail to load, and SVG files no list names, are shown too, marked, so a
// glance at the sheet finds them; the exit status is non-zero when there was any such problem.

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "picture_list.h"

namespace {

constexpr int kSheetMaxWidth = 2000;
constexpr int kMargin = 16;
constexpr int kGap = 12;
constexpr int kSmallSide = 64;  // pictures up to this size get the 3x copy
constexpr int kZoom = 3;
constexpr int kMinCellWidth = 170;
constexpr int kChecker = 8;

struct Cell {
  QString file;
  QString caption;  // "file  W×H"
  QString note;
  QSize size;
  std::unique_ptr<QSvgRenderer> renderer;  // null when the picture could not be loaded
  QString problem;
  QRect rect;  // position on the sheet, filled in by the layout
};

struct Section {
  QString title;
  std::vector<Cell> cells;
  QRect titleRect;
};

// Qt's SVG renderer reports dangling links and misplaced elements only as log warnings and then
// draws without them; they are caught here so the sheet can mark the picture they came from.
QStringList* loadWarnings = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (loadWarnings && type != QtDebugMsg && type != QtInfoMsg) loadWarnings->append(message);
}

bool isSmall(QSize size) {
  return size.width() <= kSmallSide && size.height() <= kSmallSide;
}

int labelHeight(const QFontMetrics& metrics) {
  return metrics.height() * 2 + 6;
}

QSize cellSize(const Cell& cell, const QFontMetrics& metrics) {
  QSize pictures = cell.size;
  if (isSmall(cell.size)) {
    pictures.setWidth(cell.size.width() * (1 + kZoom) + kGap);
    pictures.setHeight(cell.size.height() * kZoom);
  }
  const int width =
      std::max({pictures.width(), kMinCellWidth, metrics.horizontalAdvance(cell.caption) + 4});
  return {width, pictures.height() + labelHeight(metrics)};
}

Cell makeCell(const QDir& dir, const QString& file, QSize size, const QString& note) {
  Cell cell;
  cell.file = file;
  cell.note = note;
  cell.size = size;
  cell.caption = QStringLiteral("%1  %2×%3").arg(file).arg(size.width()).arg(size.height());
  const QString path = dir.filePath(file);
  if (!QFileInfo::exists(path)) {
    cell.problem = QStringLiteral("missing");
    return cell;
  }
  QStringList warnings;
  loadWarnings = &warnings;
  const QtMessageHandler previous = qInstallMessageHandler(&recordWarning);
  auto renderer = std::make_unique<QSvgRenderer>(path);
  qInstallMessageHandler(previous);
  loadWarnings = nullptr;
  if (!renderer->isValid()) {
    cell.problem = QStringLiteral("does not load");
    return cell;
  }
  if (renderer->defaultSize() != size) {
    cell.problem = QStringLiteral("drawn at %1×%2")
                       .arg(renderer->defaultSize().width())
                       .arg(renderer->defaultSize().height());
  } else if (!warnings.isEmpty()) {
    cell.problem = warnings.join(QStringLiteral("; "));
  }
  cell.renderer = std::move(renderer);
  return cell;
}

// Flows the cells of each section left to right, wrapping at the sheet width. Returns the
// sheet's size.
QSize layOut(std::vector<Section>& sections, const QFontMetrics& metrics, const QFont& titleFont) {
  const int titleHeight = QFontMetrics(titleFont).height() + 8;
  int y = kMargin;
  int sheetWidth = 0;
  for (Section& section : sections) {
    section.titleRect = QRect(kMargin, y, kSheetMaxWidth - 2 * kMargin, titleHeight);
    y += titleHeight;
    int x = kMargin;
    int rowHeight = 0;
    for (Cell& cell : section.cells) {
      const QSize size = cellSize(cell, metrics);
      if (x > kMargin && x + size.width() > kSheetMaxWidth - kMargin) {
        x = kMargin;
        y += rowHeight + kGap;
        rowHeight = 0;
      }
      cell.rect = QRect(QPoint(x, y), size);
      x += size.width() + kGap;
      rowHeight = std::max(rowHeight, size.height());
      sheetWidth = std::max(sheetWidth, cell.rect.right() + 1 + kMargin);
    }
    y += rowHeight + 2 * kGap;
  }
  return {std::max(sheetWidth, 400), y + kMargin};
}

QImage checkerTile() {
  QImage tile(2 * kChecker, 2 * kChecker, QImage::Format_RGB32);
  tile.fill(QColor(0xee, 0xee, 0xee));
  QPainter painter(&tile);
  painter.fillRect(0, 0, kChecker, kChecker, QColor(0xbb, 0xbb, 0xbb));
  painter.fillRect(kChecker, kChecker, kChecker, kChecker, QColor(0xbb, 0xbb, 0xbb));
  return tile;
}

void paintPicture(QPainter& painter, const Cell& cell, const QRect& target, const QBrush& checker) {
  painter.save();
  painter.setBrushOrigin(target.topLeft());
  painter.fillRect(target, checker);
  if (cell.renderer) {
    // Render through an image of exactly the target size, as the game does, so the sheet shows
    // the pixels the game will show.
    QImage image(target.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter picture(&image);
    cell.renderer->render(&picture, QRectF(QPointF(0, 0), QSizeF(target.size())));
    picture.end();
    painter.drawImage(target.topLeft(), image);
  } else {
    painter.setPen(QPen(Qt::red, 2));
    painter.drawRect(target.adjusted(1, 1, -1, -1));
    painter.drawLine(target.topLeft(), target.bottomRight());
    painter.drawLine(target.topRight(), target.bottomLeft());
  }
  painter.restore();
}

void paintCell(QPainter& painter, const Cell& cell, const QFontMetrics& metrics,
               const QBrush& checker) {
  const QRect oneX(cell.rect.topLeft(), cell.size);
  paintPicture(painter, cell, oneX, checker);
  int picturesHeight = cell.size.height();
  if (isSmall(cell.size)) {
    const QRect zoomed(oneX.right() + 1 + kGap, oneX.top(), cell.size.width() * kZoom,
                       cell.size.height() * kZoom);
    paintPicture(painter, cell, zoomed, checker);
    picturesHeight = zoomed.height();
  }
  const int textTop = cell.rect.top() + picturesHeight + 3;
  const QRect captionRect(cell.rect.left(), textTop, cell.rect.width(), metrics.height());
  const QRect noteRect = captionRect.translated(0, metrics.height());
  painter.setPen(cell.problem.isEmpty() ? Qt::black : Qt::red);
  painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop, cell.caption);
  const QString second = cell.problem.isEmpty() ? cell.note : cell.problem;
  painter.setPen(cell.problem.isEmpty() ? QColor(0x55, 0x55, 0x55) : QColor(Qt::red));
  painter.drawText(noteRect, Qt::AlignLeft | Qt::AlignTop,
                   metrics.elidedText(second, Qt::ElideRight, noteRect.width()));
}

}  // namespace

int main(int argc, char** argv) {
  // Runs in builds and CI without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);

  const QStringList args = QGuiApplication::arguments();
  if (args.size() != 3) {
    err << "usage: contact_sheet <pictures-dir> <out.png>\n";
    return 2;
  }
  const QDir dir(args[1]);
  if (!dir.exists()) {
    err << "contact_sheet: no folder " << args[1] << "\n";
    return 2;
  }

  const pikarin::PictureLists lists = pikarin::readPictureLists(dir.path());
  QStringList problems(lists.problems.begin(), lists.problems.end());

  std::vector<Section> sections;
  QSet<QString> listed;
  for (const pikarin::PictureEntry& entry : lists.entries) {
    if (sections.empty() || sections.back().title != entry.listName) {
      sections.push_back(Section{entry.listName, {}, {}});
    }
    listed.insert(entry.file);
    sections.back().cells.push_back(
        makeCell(dir, entry.file, QSize(entry.width, entry.height), entry.note));
  }

  // Pictures no list names are shown at their own size, so they are not silently forgotten.
  Section unlisted{QStringLiteral("not in any list"), {}, {}};
  for (const QString& file : dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
    if (listed.contains(file)) continue;
    QSvgRenderer probe(dir.filePath(file));
    const QSize size = probe.isValid() && !probe.defaultSize().isEmpty()
                           ? probe.defaultSize().boundedTo(QSize(kSheetMaxWidth / 2, 2000))
                           : QSize(64, 64);
    Cell cell = makeCell(dir, file, size, QString());
    if (cell.problem.isEmpty()) cell.problem = QStringLiteral("not listed");
    unlisted.cells.push_back(std::move(cell));
  }
  if (!unlisted.cells.empty()) sections.push_back(std::move(unlisted));

  for (const Section& section : sections) {
    for (const Cell& cell : section.cells) {
      if (!cell.problem.isEmpty())
        problems << QStringLiteral("%1: %2").arg(cell.file, cell.problem);
    }
  }

  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  QFont titleFont(font);
  titleFont.setPixelSize(16);
  titleFont.setBold(true);
  const QFontMetrics metrics(font);
  const QSize sheetSize = layOut(sections, metrics, titleFont);

  QImage sheet(sheetSize, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  const QBrush checker(checkerTile());
  for (const Section& section : sections) {
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(section.titleRect, Qt::AlignLeft | Qt::AlignVCenter, section.title);
    painter.setFont(font);
    for (const Cell& cell : section.cells) paintCell(painter, cell, metrics, checker);
  }
  if (sections.empty()) {
    painter.drawText(QRect(QPoint(0, 0), sheetSize), Qt::AlignCenter,
                     QStringLiteral("no pictures listed"));
  }
  painter.end();

  if (!sheet.save(args[2], "PNG")) {
    err << "contact_sheet: cannot write " << args[2] << "\n";
    return 2;
  }
  for (const QString& problem : problems) err << "contact_sheet: " << problem << "\n";
  return problems.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
