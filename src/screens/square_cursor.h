// The square cursor over the board.
#pragma once

#include <QMouseEvent>
#include <functional>

#include "screens/controls.h"

namespace pikarin {

// The square cursor: it lies over the pieces and takes the clicks on the board, left and right
// buttons only.
class SquareCursor : public ImageControl {
 public:
  using ButtonHandler = std::function<void(Qt::MouseButton)>;

  SquareCursor(QWidget* parent, QRect geometry, ButtonHandler down, ButtonHandler up)
      : ImageControl(parent, geometry, Picture("cursor_frame.svg"), true),
        down_(std::move(down)),
        up_(std::move(up)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (TakesButton(event->button())) down_(event->button());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (TakesButton(event->button())) up_(event->button());
  }

 private:
  static bool TakesButton(Qt::MouseButton button) {
    return button == Qt::LeftButton || button == Qt::RightButton;
  }
  ButtonHandler down_;
  ButtonHandler up_;
};

}  // namespace pikarin
