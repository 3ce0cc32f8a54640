#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QSize>

namespace pikarin {

// A small modal window without a title bar that keeps its sizable border: the border is drawn
// by us (the desktop draws none round a frameless window) and dragging it resizes the window
// through the desktop. Children go on client(), placed in twips from its top-left corner. It
// closes only through its own controls (accept()): Escape and close
// requests from the desktop are ignored.
class SizableDialog : public QDialog {
 public:
  // `outer_twips` is the whole window, border included; `background` fills the client area.
  SizableDialog(QWidget* parent, QSize outer_twips, QColor background);

  QWidget* client() const { return client_; }

  // Width of the sizable border in pixels.
  static constexpr int kBorder = 4;

  // Centres the window on `area` (a screen or another window).
  void CentreOn(const QRect& area);
  void CentreOnScreen();

 protected:
  void reject() override {}
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Qt::Edges EdgesAt(QPoint at) const;

  QWidget* client_;
};

// The small windows' label font: "ＭＳ Ｐゴシック" 9 pt.
QFont DefaultLabelFont();

// Shows `text` (plain, '\n' between lines) wrapped in lines of 12 pixels: the multi-line boxes
// are sized for lines of 12, and our gothic's own lines are a pixel taller.
void SetWrappedText(QLabel* label, const QString& text);

}  // namespace pikarin
