/*
 * Turns the layout's font names and point sizes into installed fonts at fixed pixel sizes, with
 * gothic fallbacks so Japanese text still shows.
 */
#include "platform/fonts.h"

#include <QStringList>
#include <cmath>

namespace pikarin::platform {

void RegisterFontSubstitutions() {
  const QStringList gothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
  // fontconfig knows neither spelling; without this Qt picks DejaVu Sans, whose metrics break
  // the fixed layout.
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothic);
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

int PointsToPixels(double points) {
  // Rounds to the nearest pixel: 10.5 pt gives 10.5 × 96 / 72 = 14 pixels, 9 pt gives 12.
  return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont GameFont(const QString& family, double points, FontOptions options) {
  QFont font;
  QStringList families{family};
  // Western text tries Liberation Sans before the gothics; Japanese text goes straight to them.
  if (options.charset == FontCharset::Western) families << QStringLiteral("Liberation Sans");
  families << QStringLiteral("IPAPGothic") << QStringLiteral("IPAGothic");
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  // A pixel size keeps the layout's measures whatever dpi the screen reports.
  font.setPixelSize(PointsToPixels(points));
  font.setBold(options.bold);
  return font;
}

}  // namespace pikarin::platform
