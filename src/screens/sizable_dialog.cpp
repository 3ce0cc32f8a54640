#include "screens/sizable_dialog.h"

#include <qdrawutil.h>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include "platform/fonts.h"
#include "platform/message_box.h"
#include "screens/controls.h"

namespace pikarin {

SizableDialog::SizableDialog(QWidget* parent, QSize outer_twips, QColor background)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setModal(true);
  // No title bar shows it, but the desktop's window lists do.
  setWindowTitle(QString::fromUtf16(platform::kApplicationTitle));
  // The border face takes the desktop's button colour, as a window border does.
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  // Moves over the border change the pointer to the resize arrows.
  setMouseTracking(true);
  setMinimumSize(2 * kBorder + 1, 2 * kBorder + 1);

  client_ = new QWidget(this);
  client_->setAutoFillBackground(true);
  QPalette fill = client_->palette();
  fill.setColor(QPalette::Window, background);
  client_->setPalette(fill);
  // The client area lies over everything but the border, so it takes the arrow pointer back.
  client_->setCursor(Qt::ArrowCursor);

  resize(Px(outer_twips.width()), Px(outer_twips.height()));
  client_->setGeometry(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder));
}

void SizableDialog::CentreOn(const QRect& area) {
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void SizableDialog::CentreOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) CentreOn(screen->availableGeometry());
}

void SizableDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawWinPanel(&painter, rect(), palette(), false);
}

void SizableDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The controls keep their places; a larger window shows more background.
  client_->setGeometry(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder));
}

Qt::Edges SizableDialog::EdgesAt(QPoint at) const {
  // The corners take a little more than the border, as on the desktop's own windows.
  constexpr int kCorner = 3 * kBorder;
  Qt::Edges edges;
  if (at.x() < kCorner) edges |= Qt::LeftEdge;
  if (at.x() >= width() - kCorner) edges |= Qt::RightEdge;
  if (at.y() < kCorner) edges |= Qt::TopEdge;
  if (at.y() >= height() - kCorner) edges |= Qt::BottomEdge;
  // Only a point on the border itself starts a resize.
  const bool on_border = at.x() < kBorder || at.x() >= width() - kBorder || at.y() < kBorder ||
                         at.y() >= height() - kBorder;
  return on_border ? edges : Qt::Edges();
}

void SizableDialog::mousePressEvent(QMouseEvent* event) {
  const Qt::Edges edges = EdgesAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && edges && windowHandle() != nullptr) {
    windowHandle()->startSystemResize(edges);
  }
}

void SizableDialog::mouseMoveEvent(QMouseEvent* event) {
  const Qt::Edges edges = EdgesAt(event->position().toPoint());
  const bool left_or_right = edges & (Qt::LeftEdge | Qt::RightEdge);
  const bool top_or_bottom = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (left_or_right && top_or_bottom) {
    const bool falling =
        edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
    setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
  } else if (left_or_right) {
    setCursor(Qt::SizeHorCursor);
  } else if (top_or_bottom) {
    setCursor(Qt::SizeVerCursor);
  } else {
    unsetCursor();
  }
}

QFont DefaultLabelFont() {
  return platform::GameFont(kGothic(), 9);
}

void SetWrappedText(QLabel* label, const QString& text) {
  QString html = text.toHtmlEscaped();
  html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  label->setTextFormat(Qt::RichText);
  label->setText(
      QStringLiteral("<div style=\"line-height: 12px; -qt-line-height-type: fixed\">%1</div>")
          .arg(html));
  label->setWordWrap(true);
}

}  // namespace pikarin
