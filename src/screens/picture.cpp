#include "screens/picture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <tuple>

#include "platform/assets.h"

namespace pikarin {
namespace {

// Parsed pictures by file; nullptr for a file that could not be read, so it is tried once.
QSvgRenderer* Renderer(const std::string& file) {
  static std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers;
  auto [it, inserted] = renderers.try_emplace(file);
  if (inserted) {
    if (const auto path = platform::FindPicture(file)) {
      auto renderer = std::make_unique<QSvgRenderer>(QString::fromStdString(path->string()));
      if (renderer->isValid()) it->second = std::move(renderer);
    }
  }
  return it->second.get();
}

}  // namespace

QSize Picture::NaturalSize() const {
  if (file_.empty()) return {};
  QSvgRenderer* renderer = Renderer(file_);
  return renderer != nullptr ? renderer->defaultSize() : QSize();
}

QPixmap Picture::Render(QSize size, qreal pixel_ratio) const {
  if (file_.empty() || size.isEmpty()) return {};
  QSvgRenderer* renderer = Renderer(file_);
  if (renderer == nullptr) return {};
  using Key = std::tuple<std::string, int, int, qreal>;
  static std::map<Key, QPixmap> rendered;
  const Key key{file_, size.width(), size.height(), pixel_ratio};
  if (const auto it = rendered.find(key); it != rendered.end()) return it->second;
  QPixmap pixmap(size * pixel_ratio);
  pixmap.setDevicePixelRatio(pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  rendered.emplace(key, pixmap);
  return pixmap;
}

}  // namespace pikarin
