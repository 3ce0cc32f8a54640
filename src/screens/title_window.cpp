#include "screens/title_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <array>

#include "access/accessibility.h"
#include "access/voice.h"
#include "input/key_table.h"
#include "platform/message_box.h"
#include "platform/program_end.h"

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
// The curtains move a step this often.
constexpr int kCurtainTickMs = 100;

// The words the two menus' buttons show, first and second: each as a picture, lit, and by name.
struct MenuWord {
  Picture picture;
  Picture lit;
  const char16_t* name;
};
const std::array<std::array<MenuWord, 2>, 2> kMenuWords = {{
    {{{Picture("word_start.svg"), Picture("word_start_lit.svg"), u"すたーと"},
      {Picture("word_end.svg"), Picture("word_end_lit.svg"), u"えんど"}}},
    {{{Picture("word_story.svg"), Picture("word_story_lit.svg"), u"おはなし"},
      {Picture("word_versus.svg"), Picture("word_versus_lit.svg"), u"たいせん"}}},
}};
constexpr int kCurtainGone = -450;  // the left curtain's edge past which the curtains stop

}  // namespace

TitleWindow::TitleWindow(std::function<void()> open_main_window, Desktop desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      open_main_window_(std::move(open_main_window)),
      desktop_(desktop) {
  setWindowTitle(QString::fromUtf16(platform::kApplicationTitle));
  setFixedSize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);
  BuildControls();
  DescribeForScreenReaders();
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }

  // The window opens on the first menu.
  menu_level_ = 0;
  ShowMenu();
  desktop_.sound.LoadMusic("msensei.mid");
  desktop_.sound.PlayMusic();

  curtain_timer_.setInterval(kCurtainTickMs);
  connect(&curtain_timer_, &QTimer::timeout, this, &TitleWindow::Tick);
  curtain_timer_.start();
}

TitleWindow::~TitleWindow() = default;

void TitleWindow::BuildControls() {
  // A one-pixel frame around the client area, as a fixed single border draws it.
  client_ = new TitleClient(this);
  client_->setGeometry(1, 1, kWidth - 2, kHeight - 2);
  QWidget* c = client_;
  voice_ = new Voice(this);

  // Built from the back to the front: each control lies over those made before it. The little
  // moulds stand in front of the hero, and the curtains in front of everything.
  close_mark_ = new TitleImage(c, QRect(480, 8, 8, 8), Picture("close_mark.svg"), nullptr,
                               [this] { ConfirmExit(); });
  close_mark_->setToolTip(QStringLiteral("終了します"));
  new ImageControl(c, QRect(48, 104, 64, 64), Picture("hero_standing.svg"), false);
  new ImageControl(c, QRect(32, 144, 32, 32), Picture("little_mould_purple.svg"), true);
  new ImageControl(c, QRect(96, 144, 32, 32), Picture("little_mould_green.svg"), true);
  second_button_ = new TitleImage(
      c, QRect(312, 136, 145, 49), Picture(), [this] { MoveOverSecond(); },
      [this] { ClickSecond(); });
  first_button_ = new TitleImage(
      c, QRect(152, 136, 145, 49), Picture(), [this] { MoveOverFirst(); },
      [this] { ClickFirst(); });

  // The curtains overlap by one pixel; the right one is in front.
  left_curtain_ = new Curtain(c, QRect(0, 0, 257, 233));
  right_curtain_ = new Curtain(c, QRect(256, 0, 313, 233));
}

const ImageControl* TitleWindow::first_button() const {
  return first_button_;
}
const ImageControl* TitleWindow::second_button() const {
  return second_button_;
}
const ImageControl* TitleWindow::close_mark() const {
  return close_mark_;
}

void TitleWindow::Tick() {
  left_curtain_->move(left_curtain_->x() - kCurtainStep, left_curtain_->y());
  right_curtain_->move(right_curtain_->x() + kCurtainStep, right_curtain_->y());
  if (left_curtain_->x() < kCurtainGone) curtain_timer_.stop();
}

void TitleWindow::MoveOverFirst() {
  if (lit_ == Lit::First) return;
  Light(Lit::First);
}

void TitleWindow::MoveOverSecond() {
  // The mouse lights the second button only on its way over from the first.
  if (lit_ != Lit::First) return;
  Light(Lit::Second);
}

void TitleWindow::Light(Lit button) {
  lit_ = button;
  ShowMenu();
  desktop_.sound.PlayEffect("sentaku.wav");
}

void TitleWindow::DescribeForScreenReaders() {
  InstallAccessibility();
  SetAccessibleRole(this, QAccessible::Window);
  setAccessibleName(QStringLiteral("ぴかりん大冒険 タイトル"));
  for (ImageControl* button : {first_button_, second_button_, close_mark_}) {
    SetAccessibleRole(button, QAccessible::Button);
  }
  // The curtains, the hero and the moulds.
  for (auto* image : OfKind<ImageControl>(client_)) {
    if (image != first_button_ && image != second_button_ && image != close_mark_) {
      MarkDecorative(image);
    }
  }
  close_mark_->setAccessibleName(QStringLiteral("終了"));
}

void TitleWindow::ShowMenu() {
  const MenuWord& first = kMenuWords[static_cast<std::size_t>(menu_level_)][0];
  const MenuWord& second = kMenuWords[static_cast<std::size_t>(menu_level_)][1];
  first_button_->SetPicture(lit_ == Lit::First ? first.lit : first.picture);
  second_button_->SetPicture(lit_ == Lit::Second ? second.lit : second.picture);
  first_button_->setAccessibleName(QString::fromUtf16(first.name));
  second_button_->setAccessibleName(QString::fromUtf16(second.name));
  if (lit_ == Lit::First) voice_->Say(first_button_->accessibleName());
  if (lit_ == Lit::Second) voice_->Say(second_button_->accessibleName());
}

void TitleWindow::keyPressEvent(QKeyEvent* event) {
  if (const auto command = input::CommandOfKeyEvent(*event); command && TakeCommand(*command)) {
    return;
  }
  QWidget::keyPressEvent(event);
}

bool TitleWindow::TakeCommand(input::CommandEvent event) {
  if (event.ends()) return false;
  switch (event.command) {
    case input::Command::Left:
      if (lit_ != Lit::First) Light(Lit::First);
      return true;
    case input::Command::Right:
      if (lit_ != Lit::Second) Light(Lit::Second);
      return true;
    case input::Command::Confirm:
      // As a click on the lit button; with none lit, the first one lights.
      if (lit_ == Lit::First) {
        ClickFirst();
      } else if (lit_ == Lit::Second) {
        ClickSecond();
      } else {
        Light(Lit::First);
      }
      return true;
    case input::Command::Cancel:
      ConfirmExit(platform::FirstAnswer::No);
      return true;
    default:
      return false;
  }
}

void TitleWindow::ClickFirst() {
  if (unloaded_) return;
  desktop_.sound.PlayEffect("pi.wav");
  if (menu_level_ == 0) {
    lit_ = Lit::None;
    menu_level_ = 1;
    ShowMenu();
    // Nothing is lit in the new menu: a screen reader is told what it offers.
    voice_->Say(first_button_->accessibleName() + QStringLiteral("、") +
                second_button_->accessibleName());
    return;
  }
  // The story: the title is unloaded before the main window loads. It stays allocated until
  // control is back in the event loop, so a main window whose Load yields or opens a modal
  // window cannot pull it away from under this handler.
  desktop_.sound.StopMusic();
  unloaded_ = true;
  curtain_timer_.stop();
  hide();
  deleteLater();
  if (open_main_window_) open_main_window_();
}

void TitleWindow::ClickSecond() {
  if (unloaded_) return;
  desktop_.sound.PlayEffect("pi.wav");
  if (menu_level_ == 0) {
    ConfirmExit();
  } else {
    desktop_.dialogs.Tell(QStringLiteral("対戦モードは現在利用できません。"));
  }
}

void TitleWindow::ConfirmExit(platform::FirstAnswer first) {
  if (unloaded_) return;
  if (desktop_.dialogs.Ask(QStringLiteral("終了しますか？"), {}, first)) desktop_.host.EndProgram();
}

void TitleWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  ConfirmExit();
}

void TitleWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace pikarin
