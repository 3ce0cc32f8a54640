#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QWidget>

namespace pikarin {

// The keyboard focus, drawn plainly for players who see little: a frame three pixels wide, its
// outer two pixels in whichever of navy and white stands out on `background`, its inner pixel in
// the other, so it shows on any colour.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& background);

// The focus frame drawn around a control, just outside it, so it hides none of the control's
// text: a sibling laid over the control's edges while it is shown. It takes no mouse and reads
// as decoration to screen readers.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* target);
  // Shown around the target as it is now, or hidden.
  void Follow(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* target_;
};

// Qt's own controls (push buttons, text fields, in every window and message box) draw the same
// frame around the keyboard focus. Safe to call more than once.
void InstallFocusFrames();

}  // namespace pikarin
