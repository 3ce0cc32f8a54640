#include "screens/title_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/message_box.h"
#include "platform/program_end.h"
#include "sound/music.h"
#include "sound/wave.h"

namespace pikarin {

// An image control that answers the mouse: every movement over it, and clicks (pressed and
// released over it with the left button). The second press of a double click is a double
// click, not another click, so a quick double click on start does not also start the story.
class TitleImage : public ImageControl {
 public:
  TitleImage(QWidget* parent, QRect geometry, Picture picture, std::function<void()> moved,
             std::function<void()> clicked)
      : ImageControl(parent, geometry, std::move(picture), true),
        moved_(std::move(moved)),
        clicked_(std::move(clicked)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setMouseTracking(true);
  }

 protected:
  void mouseMoveEvent(QMouseEvent*) override {
    if (moved_) moved_();
  }
  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->button() == Qt::LeftButton;
  }
  void mouseDoubleClickEvent(QMouseEvent*) override { pressed_ = false; }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && clicked_) clicked_();
  }

 private:
  std::function<void()> moved_;
  std::function<void()> clicked_;
  bool pressed_ = false;
};

namespace {

// The client area: cyan, under the title picture drawn at its natural size from the top-left
// corner; the window shows only its upper part.
class TitleClient : public QWidget {
 public:
  explicit TitleClient(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 255, 255));
    const Picture title("title_screen.svg");
    const QPixmap pixmap = title.Render(title.NaturalSize(), devicePixelRatioF());
    if (!pixmap.isNull()) painter.drawPixmap(0, 0, pixmap);
  }
};

// A curtain: a picture box showing the curtain at its natural size, clipped to the box. It
// takes the mouse, so whatever it covers cannot be reached, and does nothing with it.
class Curtain : public ImageControl {
 public:
  Curtain(QWidget* parent, QRect geometry)
      : ImageControl(parent, geometry, Picture("curtain.svg"), false) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

constexpr int kWidth = 500;   // 7500 twips
constexpr int kHeight = 229;  // 3435 twips
constexpr int kCurtainStep = 10;
constexpr int kCurtainGone = -450;  // Maku1's left edge past which the curtains stop

}  // namespace

TitleSound GameTitleSound() {
  return {
      .play_wave = [](std::string_view name) { PlayWave(name, 0); },
      .read_music = [](std::string_view name) { MTReadFile(name); },
      .play_music = [] { MTPlay(); },
      .stop_music = [] { MTStop(); },
  };
}

Form3::Form3(std::function<void()> open_main_window, TitleSound sound, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      open_main_window_(std::move(open_main_window)),
      sound_(std::move(sound)) {
  setWindowTitle(QString::fromUtf16(platform::kApplicationTitle));
  setFixedSize(kWidth, kHeight);
  BuildControls();
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }

  // The Load event.
  MenuLevel = 0;
  image10_->TakePictureOf(*image8_);
  image11_->TakePictureOf(*image1_);
  if (sound_.read_music) sound_.read_music("msensei.mid");
  if (sound_.play_music) sound_.play_music();

  timer1_.setInterval(100);
  connect(&timer1_, &QTimer::timeout, this, &Form3::Tick);
  timer1_.start();
}

Form3::~Form3() = default;

void Form3::BuildControls() {
  // A one-pixel frame around the client area, as a fixed single border draws it.
  client_ = new TitleClient(this);
  client_->setGeometry(1, 1, kWidth - 2, kHeight - 2);
  QWidget* c = client_;

  // The word pictures wait hidden below the visible area.
  const auto holder = [c](int index, const char* file) {
    auto* image = new ImageControl(c, QRect(110 * (index % 4), 240 + 40 * (index / 4), 100, 30),
                                   Picture(file), true);
    image->hide();
    return image;
  };
  image8_ = holder(0, "word_start.svg");
  image9_ = holder(1, "word_start_lit.svg");
  image1_ = holder(2, "word_end.svg");
  image7_ = holder(3, "word_end_lit.svg");
  image15_ = holder(4, "word_story.svg");
  image14_ = holder(5, "word_story_lit.svg");
  image12_ = holder(6, "word_versus.svg");
  image13_ = holder(7, "word_versus_lit.svg");

  // Built from the back to the front: each control lies over those made before it. The little
  // moulds stand in front of the hero, and the curtains in front of everything.
  image2_ = new TitleImage(c, QRect(480, 8, 8, 8), Picture("close_mark.svg"), nullptr,
                           [this] { ConfirmExit(); });
  image2_->setToolTip(QStringLiteral("終了します"));
  new ImageControl(c, QRect(48, 104, 64, 64), Picture("hero_standing.svg"), false);  // Image6
  new ImageControl(c, QRect(32, 144, 32, 32), Picture("little_mould_purple.svg"),
                   true);  // Image5
  new ImageControl(c, QRect(96, 144, 32, 32), Picture("little_mould_green.svg"),
                   true);  // Image4
  image11_ = new TitleImage(
      c, QRect(312, 136, 145, 49), Picture(), [this] { MoveOverSecond(); },
      [this] { ClickSecond(); });
  image10_ = new TitleImage(
      c, QRect(152, 136, 145, 49), Picture(), [this] { MoveOverFirst(); },
      [this] { ClickFirst(); });

  // The curtains overlap by one pixel; the right one is in front.
  maku1_ = new Curtain(c, QRect(0, 0, 257, 233));
  maku2_ = new Curtain(c, QRect(256, 0, 313, 233));
}

const ImageControl* Form3::image10() const {
  return image10_;
}
const ImageControl* Form3::image11() const {
  return image11_;
}
const ImageControl* Form3::image2() const {
  return image2_;
}

void Form3::Tick() {
  maku1_->move(maku1_->x() - kCurtainStep, maku1_->y());
  maku2_->move(maku2_->x() + kCurtainStep, maku2_->y());
  if (maku1_->x() < kCurtainGone) timer1_.stop();
}

void Form3::MoveOverFirst() {
  if (HoverOnFirst != kFalse) return;
  HoverOnFirst = kTrue;
  if (MenuLevel == 0) {
    image10_->TakePictureOf(*image9_);
    image11_->TakePictureOf(*image1_);
  } else {
    image10_->TakePictureOf(*image14_);
    image11_->TakePictureOf(*image12_);
  }
  if (sound_.play_wave) sound_.play_wave("sentaku.wav");
}

void Form3::MoveOverSecond() {
  if (HoverOnFirst == kFalse) return;
  HoverOnFirst = kFalse;
  if (MenuLevel == 0) {
    image11_->TakePictureOf(*image7_);
    image10_->TakePictureOf(*image8_);
  } else {
    image11_->TakePictureOf(*image13_);
    image10_->TakePictureOf(*image15_);
  }
  if (sound_.play_wave) sound_.play_wave("sentaku.wav");
}

void Form3::ClickFirst() {
  if (unloaded_) return;
  if (sound_.play_wave) sound_.play_wave("pi.wav");
  if (MenuLevel == 0) {
    image10_->TakePictureOf(*image15_);
    image11_->TakePictureOf(*image12_);
    HoverOnFirst = kFalse;
    MenuLevel = 1;
    return;
  }
  // The story: the title is unloaded before the main window loads. It stays allocated until
  // control is back in the event loop, so a main window whose Load yields or opens a modal
  // window cannot pull it away from under this handler.
  if (sound_.stop_music) sound_.stop_music();
  unloaded_ = true;
  timer1_.stop();
  hide();
  deleteLater();
  if (open_main_window_) open_main_window_();
}

void Form3::ClickSecond() {
  if (unloaded_) return;
  if (sound_.play_wave) sound_.play_wave("pi.wav");
  if (MenuLevel == 0) {
    ConfirmExit();
  } else {
    platform::ShowMessage(QStringLiteral("対戦モードは現在利用できません。"));
  }
}

void Form3::ConfirmExit() {
  if (unloaded_) return;
  if (platform::AskYesNo(QStringLiteral("終了しますか？"))) platform::EndProgram();
}

void Form3::closeEvent(QCloseEvent* event) {
  event->ignore();
  ConfirmExit();
}

void Form3::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace pikarin
