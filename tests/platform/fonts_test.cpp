#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QList>

namespace pikarin::platform {
namespace {

class FontsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterFontSubstitutions(); }
};

TEST_F(FontsTest, LayoutFamiliesResolveToFontsOfTheSameMetrics) {
  EXPECT_EQ(QFontInfo(GameFont(QStringLiteral("ＭＳ Ｐゴシック"), 15.75)).family(),
            QStringLiteral("IPAPGothic"));
  EXPECT_EQ(
      QFontInfo(GameFont(QStringLiteral("Arial"), 9, {.charset = FontCharset::Western})).family(),
      QStringLiteral("Liberation Sans"));
  // A widget that sets its font family directly, without GameFont, gets the same.
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"))).family(),
            QStringLiteral("IPAPGothic"));
}

TEST_F(FontsTest, PointSizesBecomePixelsAt96Dpi) {
  const struct {
    double points;
    int pixels;
  } cases[] = {{15.75, 21}, {14.25, 19}, {26.25, 35}, {9, 12}, {12, 16}, {36, 48}};
  for (const auto& c : cases) {
    EXPECT_EQ(PointsToPixels(c.points), c.pixels) << c.points;
    const QFont font = GameFont(QStringLiteral("ＭＳ Ｐゴシック"), c.points, {.bold = true});
    EXPECT_EQ(font.pixelSize(), c.pixels) << c.points;
    EXPECT_TRUE(font.bold());
  }
}

TEST_F(FontsTest, MissingFamilyStillShowsJapanese) {
  // A Japanese font the game asks for falls back to a Japanese gothic as a whole...
  const QFont japanese = GameFont(QStringLiteral("No Such Family 42"), 15.75);
  const QString family = QFontInfo(japanese).family();
  EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
      << family.toStdString();
  // ...and a Western one keeps Latin metrics but still draws every Japanese character.
  const QFont western =
      GameFont(QStringLiteral("No Such Family 42"), 15.75, {.charset = FontCharset::Western});
  for (const QFont& font : {japanese, western}) {
    const QFontMetrics metrics(font);
    for (const QChar ch : QStringLiteral("ぴかりん大冒険ＭＳ")) {
      EXPECT_TRUE(metrics.inFont(ch)) << QFontInfo(font).family().toStdString();
    }
  }
}

}  // namespace
}  // namespace pikarin::platform
