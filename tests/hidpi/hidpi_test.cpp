// At a device pixel ratio of 2 the windows keep their layout at twice the pixels, and every
// picture and mouse pointer is drawn from its SVG source at the full resolution. Each picture
// on screen is compared with the same SVG rendered directly at 2x, and with the 1x rendering
// blown up to 2x, which is what a regression to 1x drawing would show: the first must match,
// the second must differ measurably.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/event_loop.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "screens/main_window.h"
#include "screens/title_window.h"
#include "sound/game_sound.h"
#include "support/desktop_game.h"

namespace pikarin {
namespace {
namespace fs = std::filesystem;

constexpr qreal kRatio = 2.0;
const fs::path kPictures = fs::path(PIKARIN_ASSET_DIR) / "pictures";

// `file` rendered straight from its SVG at `size` device pixels.
QImage RenderSvg(const std::string& file, QSize size) {
  QSvgRenderer renderer(QString::fromStdString((kPictures / file).string()));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return image;
}

// The size the SVG was drawn for.
QSize NaturalSize(const std::string& file) {
  return QSvgRenderer(QString::fromStdString((kPictures / file).string())).defaultSize();
}

// What a regression to 1x drawing shows: the 1x rendering scaled up to the 2x pixel count.
QImage UpscaledSvg(const std::string& file, QSize logical) {
  return RenderSvg(file, logical)
      .scaled(logical * kRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// True when `upper` is painted after `lower` in `window` (it lies on top where they meet).
bool PaintedAfter(const QWidget* upper, const QWidget* lower, const QWidget* window) {
  const auto chain = [window](const QWidget* w) {
    std::vector<const QWidget*> path;
    for (; w != nullptr && w != window; w = w->parentWidget()) path.insert(path.begin(), w);
    return path;
  };
  const auto a = chain(upper);
  const auto b = chain(lower);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() || i == b.size()) return i == b.size() && a.size() > b.size();
  const QObjectList& siblings = a[i]->parentWidget()->children();
  return siblings.indexOf(a[i]) > siblings.indexOf(b[i]);
}

struct Difference {
  long compared = 0;   // opaque picture pixels not covered by anything on top
  long differing = 0;  // of those, the ones off by more than 16 in some channel
  double Fraction() const { return compared == 0 ? 1.0 : double(differing) / double(compared); }
};

// Compares the window's 2x grab, where `widget` draws the picture from its top-left corner,
// with `expected` (the picture's device pixels).
Difference Compare(QWidget* window, const QImage& grab, const QWidget* widget,
                   const QImage& expected) {
  const QPoint origin = widget->mapTo(window, QPoint(0, 0)) * kRatio;
  // The device pixels other controls cover on top of this one.
  std::vector<QRect> covered;
  const QRect area(origin, expected.size());
  for (QWidget* other : window->findChildren<QWidget*>()) {
    if (!other->isVisible() || other == widget || !PaintedAfter(other, widget, window)) continue;
    const QRect rect(other->mapTo(window, QPoint(0, 0)) * kRatio, other->size() * kRatio);
    if (rect.intersects(area)) covered.push_back(rect);
  }
  const QImage shown = grab.convertToFormat(QImage::Format_ARGB32);
  const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
  Difference difference;
  for (int y = 0; y < want.height(); ++y) {
    for (int x = 0; x < want.width(); ++x) {
      const QPoint at = origin + QPoint(x, y);
      const QRgb w = want.pixel(x, y);
      if (qAlpha(w) != 255 || !shown.rect().contains(at)) continue;
      if (std::ranges::any_of(covered, [at](const QRect& r) { return r.contains(at); })) {
        continue;
      }
      const QRgb s = shown.pixel(at);
      const int off = std::max({std::abs(qRed(s) - qRed(w)), std::abs(qGreen(s) - qGreen(w)),
                                std::abs(qBlue(s) - qBlue(w))});
      ++difference.compared;
      difference.differing += off > 16 ? 1 : 0;
    }
  }
  return difference;
}

// One picture as it shows in a window: drawn by `widget` from its top-left at `logical`.
void ExpectCrisp(QWidget* window, const QImage& grab, const QWidget* widget,
                 const std::string& file, QSize logical) {
  SCOPED_TRACE(file);
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(widget->isVisible());
  const Difference crisp = Compare(window, grab, widget, RenderSvg(file, logical * kRatio));
  const Difference blown_up = Compare(window, grab, widget, UpscaledSvg(file, logical));
  ASSERT_GT(crisp.compared, 200) << "too little of the picture is uncovered to judge";
  EXPECT_LT(crisp.Fraction(), 0.01)
      << crisp.differing << " of " << crisp.compared << " pixels differ from the 2x rendering";
  // The blown-up 1x rendering is visibly softer along every edge: many more pixels off.
  EXPECT_GT(blown_up.differing, 5 * crisp.differing + blown_up.compared / 200)
      << blown_up.differing << " of " << blown_up.compared
      << " pixels differ from the blown-up 1x rendering";
}

void ExpectTwiceTheSize(QWidget* window, QSize layout) {
  EXPECT_EQ(window->size(), layout) << "the layout is in logical pixels";
  EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), kRatio);
  const QPixmap grab = window->grab();
  EXPECT_EQ(grab.size(), layout * kRatio);
  EXPECT_DOUBLE_EQ(grab.devicePixelRatio(), kRatio);
}

class HiDpiTest : public ::testing::Test {
 protected:
  HiDpiTest() { platform::RegisterFontSubstitutions(); }

  platform::ScopedAssetDir assets_{PIKARIN_ASSET_DIR};
};

TEST_F(HiDpiTest, ScreenRunsAtRatioTwo) {
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), kRatio);
}

TEST_F(HiDpiTest, TitleIsTwiceTheSizeWithCrispPictures) {
  TestDesktop desktop;
  auto* title = new TitleWindow([] {}, desktop.desktop());
  title->show();
  while (title->curtain_timer().isActive()) title->Tick();
  platform::Yield();
  ExpectTwiceTheSize(title, QSize(500, 229));

  const QImage grab = title->grab().toImage();
  ExpectCrisp(title, grab, title->client(), "title_screen.svg", NaturalSize("title_screen.svg"));
  ExpectCrisp(title, grab, title->first_button(), "word_start.svg", title->first_button()->size());
  ExpectCrisp(title, grab, title->second_button(), "word_end.svg", title->second_button()->size());
  delete title;
}

class HiDpiMainWindow : public HiDpiTest {
 protected:
  HiDpiMainWindow() { platform::Yield(); }
  void StartMatch() {
    desktop_.game.JumpToStoryStep(8);
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                      InWindow(form_->story_panel().caption()));
    desktop_.game.ChooseWait(WaitSetting::Fast);
    platform::Yield();
  }
  QPoint InWindow(const QWidget* widget, QPoint at = {10, 10}) const {
    return widget->mapTo(form_, at);
  }
  DesktopGame desktop_{DesktopGame::Time::Quick};
  MainWindow* const form_ = &desktop_.window;
};

TEST_F(HiDpiMainWindow, StoryScreenIsTwiceTheSizeWithACrispPicture) {
  ExpectTwiceTheSize(form_, QSize(605, 605));
  // The first caption click shows the first story picture.
  QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                    InWindow(form_->story_panel().caption()));
  platform::Yield();
  ASSERT_EQ(form_->story_panel().shown_story_picture(), StoryPicture::CastleNight);
  const QImage grab = form_->grab().toImage();
  ExpectCrisp(form_, grab, form_->story_panel().story_screen(), "story_castle_night.svg",
              NaturalSize("story_castle_night.svg"));
}

TEST_F(HiDpiMainWindow, MatchPicturesAreCrispAndClicksFindTheirSquares) {
  StartMatch();
  ASSERT_FALSE(form_->story_panel().story_screen()->isVisible());
  const QImage grab = form_->grab().toImage();
  EXPECT_EQ(grab.size(), form_->size() * kRatio);
  ExpectCrisp(form_, grab, form_->board_panel().board_image(), "board.svg",
              form_->board_panel().board_image()->size());
  ExpectCrisp(form_, grab, form_->board_panel().portrait(Side::Hero), "portrait_hero.svg",
              form_->board_panel().portrait(Side::Hero)->size());
  ExpectCrisp(form_, grab, form_->board_panel().portrait(Side::Opponent), "portrait_captain.svg",
              form_->board_panel().portrait(Side::Opponent)->size());
  const ImageControl* hero_piece = form_->board_panel().piece_image(PieceIndex(5, 4));
  ExpectCrisp(form_, grab, hero_piece, "piece_hero.svg", hero_piece->size());

  // Mouse input in logical pixels still lands on the square under it.
  const QPoint square =
      InWindow(form_->board_panel().board_image(), QPoint(116 + 46 * 2 + 23, 116 + 46 * 3 + 23));
  QTest::mouseMove(form_->windowHandle(), square);
  QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, square);
  EXPECT_EQ(desktop_.game.Position()(3, 4), SquareHolds::Hero)
      << "the click on (3, 4) did not play there";
}

// The custom pointers: drawn at 2x from their SVGs, hot spot kept in picture pixels.
TEST_F(HiDpiMainWindow, PointersAreDrawnAtTwiceTheResolution) {
  form_->screens().story.SetCaptionPointer(0);
  const QCursor caption_1 = form_->story_panel().caption()->cursor();
  form_->screens().story.SetCaptionPointer(1);
  const QCursor caption_2 = form_->story_panel().caption()->cursor();
  struct Pointer {
    QCursor cursor;
    const char* file;
    QPoint hot_spot;
  };
  const std::vector<Pointer> pointers = {
      {form_->command_row().wait_command()->cursor(), "command_pointer.svg", {5, 1}},
      {caption_1, "caption_pointer_1.svg", {16, 25}},
      {caption_2, "caption_pointer_2.svg", {16, 25}},
  };
  for (const Pointer& pointer : pointers) {
    SCOPED_TRACE(pointer.file);
    ASSERT_EQ(pointer.cursor.shape(), Qt::BitmapCursor);
    const QPixmap pixmap = pointer.cursor.pixmap();
    const QSize natural = NaturalSize(pointer.file);
    EXPECT_EQ(pixmap.size(), natural * kRatio);
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), kRatio);
    EXPECT_EQ(pointer.cursor.hotSpot(), pointer.hot_spot);

    const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const auto differing = [&shown](const QImage& expected) {
      const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
      long count = 0;
      for (int y = 0; y < want.height() && y < shown.height(); ++y) {
        for (int x = 0; x < want.width() && x < shown.width(); ++x) {
          const QRgb s = shown.pixel(x, y);
          const QRgb w = want.pixel(x, y);
          count += std::max({std::abs(qAlpha(s) - qAlpha(w)), std::abs(qRed(s) - qRed(w)),
                             std::abs(qGreen(s) - qGreen(w)), std::abs(qBlue(s) - qBlue(w))}) > 16;
        }
      }
      return count;
    };
    const long crisp = differing(RenderSvg(pointer.file, natural * kRatio));
    const long blown_up = differing(UpscaledSvg(pointer.file, natural));
    EXPECT_LT(crisp, shown.width() * shown.height() / 100);
    EXPECT_GT(blown_up, crisp + shown.width() * shown.height() / 50);
  }
}

}  // namespace
}  // namespace pikarin
