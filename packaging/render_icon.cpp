// render_icon <picture.svg> <out.png> <side>
//
// Draws the game's SVG icon as a square PNG of <side> pixels for the desktop's icon theme, which
// wants fixed-size bitmaps beside the scalable picture. Runs at build time, without a display.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon <picture.svg> <out.png> <side>\n");
    return 2;
  }
  // The build has no display; the renderer needs a GUI application only for its fonts.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);

  bool side_ok = false;
  const int side = QString::fromLocal8Bit(argv[3]).toInt(&side_ok);
  if (!side_ok || side < 1 || side > 4096) {
    std::fprintf(stderr, "render_icon: bad side '%s'\n", argv[3]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }

  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A non-square picture keeps its proportions, centred, so the icon is never stretched.
  const QSizeF natural = renderer.viewBoxF().size();
  QSizeF drawn =
      natural.isEmpty() ? QSizeF(side, side) : natural.scaled(side, side, Qt::KeepAspectRatio);
  renderer.render(&painter,
                  QRectF(QPointF((side - drawn.width()) / 2, (side - drawn.height()) / 2), drawn));
  painter.end();

  if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
