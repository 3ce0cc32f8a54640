#pragma once

#include <QFont>
#include <QString>

namespace pikarin::platform {

// The layout names "ＭＳ Ｐゴシック" and "Arial"; this maps them to the installed fonts of the
// same metrics (IPAPGothic, then IPAGothic; Liberation Sans). Call once at start-up, after the
// QApplication exists; calling again does no harm.
void RegisterFontSubstitutions();

// Which script a font is asked for; it decides the fallback when the family is missing.
enum class FontCharset { Japanese, Western };

struct FontOptions {
  bool bold = false;
  FontCharset charset = FontCharset::Japanese;
};

// The layout's sizes are points on a 96 dpi screen: 15.75 pt is 21 pixels.
int PointsToPixels(double points);

// A font of `family` at the pixel size of `points`. Whatever happens to be installed, Japanese
// text still shows: missing families fall back to a Japanese-capable gothic.
QFont GameFont(const QString& family, double points, FontOptions options = {});

}  // namespace pikarin::platform
