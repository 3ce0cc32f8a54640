// The board picture, which is also the board for screen readers.
#pragma once

#include <QMouseEvent>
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

  // What a square holds, in words, and the square the cursor is on while it is shown.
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

}  // namespace pikarin
