#pragma once

#include <QPixmap>
#include <QSize>
#include <string>

namespace pikarin {

// One of the game's pictures: an SVG file of the asset folder, drawn at whatever size a control
// shows it and at the screen's pixel ratio, so it stays crisp when stretched or on HiDPI screens.
// A missing or broken file is an empty picture: it draws nothing and never fails.
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  bool IsEmpty() const { return file_.empty(); }
  // The size the picture was drawn for (its view box); empty when it cannot be read.
  QSize NaturalSize() const;
  // The picture at `size` logical pixels for a screen of `pixel_ratio`; cached.
  QPixmap Render(QSize size, qreal pixel_ratio) const;

  bool operator==(const Picture&) const = default;

 private:
  std::string file_;
};

}  // namespace pikarin
