// The main window's own kinds of control: the board picture, the square cursor and the story
// screen.
#pragma once

#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <optional>

#include "access/board_accessible.h"
#include "screens/controls.h"

namespace pikarin {

// The board picture: its mouse movement drives the cursor. To a screen reader it is the board,
// a table of its squares, as the window tells it what is on them.
class BoardImage : public ImageControl, public BoardSquares {
 public:
  BoardImage(QWidget* parent, QRect geometry, std::function<void(QPointF)> moved)
      : ImageControl(parent, geometry, Picture("board.svg"), true), moved_(std::move(moved)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setMouseTracking(true);
  }

  std::function<QString(int x, int y)> square_name;
  std::function<std::optional<QPoint>()> cursor_square;

  QString SquareName(int x, int y) const override {
    return square_name ? square_name(x, y) : QString();
  }
  std::optional<QPoint> CursorSquare() const override {
    return cursor_square ? cursor_square() : std::nullopt;
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override { moved_(event->position()); }

 private:
  std::function<void(QPointF)> moved_;
};

// The square cursor: it lies over the pieces and takes the clicks on the board.
class CursorImage : public ImageControl {
 public:
  CursorImage(QWidget* parent, std::function<void(int)> down, std::function<void(int)> up)
      : ImageControl(parent, QRect(0, 0, Px(675), Px(675)), Picture("cursor_frame.svg"), true),
        down_(std::move(down)),
        up_(std::move(up)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (const int button = ButtonNumber(event->button()); button != 0) down_(button);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (const int button = ButtonNumber(event->button()); button != 0) up_(button);
  }

 private:
  static int ButtonNumber(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return 1;
    if (button == Qt::RightButton) return 2;
    return 0;
  }
  std::function<void(int)> down_;
  std::function<void(int)> up_;
};

// The story screen: a picture at its natural size from the top-left corner, the
// rest in the desktop's button-text colour.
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
