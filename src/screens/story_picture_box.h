// The story screen's picture.
#pragma once

#include <QPainter>
#include <QWidget>

#include "screens/controls.h"

namespace pikarin {

// The story screen: a picture at its natural size from the top-left corner, the rest in the
// desktop's button-text colour.
class StoryPictureBox : public QWidget {
 public:
  explicit StoryPictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NativeWindow, false);
    // It paints all of itself, and so hides what lies under it (screen readers are told).
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void SetPicture(const Picture& picture) {
    picture_ = picture;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::ButtonText));
    const QPixmap pixmap = picture_.Render(picture_.NaturalSize(), devicePixelRatioF());
    if (!pixmap.isNull()) painter.drawPixmap(0, 0, pixmap);
  }

 private:
  Picture picture_;
};

}  // namespace pikarin
