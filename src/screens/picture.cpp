#include "screens/picture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <tuple>

#include "platform/assets.h"

namespace pikarin {
namespace {

// One picture file as last read: where from, its parsed drawing (nullptr when the file is
// missing or broken) and what was drawn from it.
struct Source {
  std::string path;
  std::unique_ptr<QSvgRenderer> renderer;
  std::map<std::tuple<int, int, qreal>, QPixmap> rendered;
};

// Qt's SVG reader prints a warning for every file it cannot parse, and the game reports no
// errors: so only a well-formed XML document with an <svg> root reaches it.
bool LooksLikeSvg(const QByteArray& bytes) {
  QXmlStreamReader reader(bytes);
  bool root_seen = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && !root_seen) {
      if (reader.name() != QLatin1String("svg")) return false;
      root_seen = true;
    }
  }
  return root_seen && !reader.hasError();
}

std::unique_ptr<QSvgRenderer> Load(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  if (!LooksLikeSvg(bytes)) return nullptr;
  auto renderer = std::make_unique<QSvgRenderer>();
  if (!renderer->load(bytes) || !renderer->isValid()) return nullptr;
  return renderer;
}

// Parsed pictures by file name. A file is read once from the asset folder in use; when that
// folder changes (tests give the game other folders), the file is read again from there and
// what was drawn from the old one is dropped.
Source& SourceOf(const std::string& file) {
  static std::map<std::string, Source> sources;
  const auto found = platform::FindPicture(file);
  const std::string path = found ? found->string() : std::string();
  auto [it, inserted] = sources.try_emplace(file);
  Source& source = it->second;
  if (inserted || source.path != path) {
    source.path = path;
    source.renderer = path.empty() ? nullptr : Load(path);
    source.rendered.clear();
  }
  return source;
}

}  // namespace

QSize Picture::NaturalSize() const {
  if (file_.empty()) return {};
  const QSvgRenderer* renderer = SourceOf(file_).renderer.get();
  return renderer != nullptr ? renderer->defaultSize() : QSize();
}

QPixmap Picture::Render(QSize size, qreal pixel_ratio) const {
  if (file_.empty() || size.isEmpty()) return {};
  Source& source = SourceOf(file_);
  if (source.renderer == nullptr) return {};
  const std::tuple<int, int, qreal> key{size.width(), size.height(), pixel_ratio};
  if (const auto it = source.rendered.find(key); it != source.rendered.end()) return it->second;
  // Drawn from the vector source at the screen's pixel count, never scaled from a smaller one.
  QPixmap pixmap(size * pixel_ratio);
  pixmap.setDevicePixelRatio(pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  source.renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  source.rendered.emplace(key, pixmap);
  return pixmap;
}

}  // namespace pikarin
