#include "screens/wait_window.h"

#include "access/accessibility.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>

#include <qdrawutil.h>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include "input/key_table.h"
#include "platform/fonts.h"
#include "platform/message_box.h"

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

WaitWindow::WaitWindow(Game& game, QWidget* main_window)
    : SizableDialog(main_window, QSize(4680, 1230), QColor(192, 192, 255)), game_(game) {
  QWidget* c = client();
  title_ = MakeLabel(c, QRect(Px(360), Px(120), 1, 1), QStringLiteral("ウェイトの設定"),
                     platform::GameFont(kGothic(), 14.25, {.bold = true}), Qt::black);
  title_->adjustSize();

  const QFont choice_font = platform::GameFont(kGothic(), 26.25);
  const auto choice = [&](int left, QColor background, WaitSetting wait) {
    const std::string_view name = WaitSettingName(wait);
    auto* label =
        new ClickableLabel(QString::fromUtf8(name.data(), static_cast<int>(name.size())), c);
    label->setGeometry(Px(left), Px(600), Px(1215), Px(495));
    label->setFont(choice_font);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->SetCommand([this, wait] { Choose(wait); });
    return label;
  };
  fast_ = choice(360, QColor(255, 192, 192), WaitSetting::Fast);
  normal_ = choice(1680, QColor(255, 255, 192), WaitSetting::Normal);
  slow_ = choice(3000, QColor(192, 255, 192), WaitSetting::Slow);

  InstallAccessibility();
  setAccessibleName(QStringLiteral("ウェイト設定"));
  for (ClickableLabel* label : {fast_, normal_, slow_})
    SetAccessibleRole(label, QAccessible::Button);
  fast_->setAccessibleDescription(QStringLiteral("相手はすぐに打つ（1）"));
  normal_->setAccessibleDescription(QStringLiteral("相手は少し待って打つ（2）"));
  slow_->setAccessibleDescription(QStringLiteral("相手はゆっくり打つ（3）"));

  if (main_window != nullptr) {
    CentreOn(main_window->frameGeometry());
  } else {
    CentreOnScreen();
  }
  first_focus_.setSingleShot(true);
  first_focus_.setInterval(kFocusAfterOpeningMs);
  connect(&first_focus_, &QTimer::timeout, this, [this] { FocusCurrentChoice(); });
}

void WaitWindow::keyPressEvent(QKeyEvent* event) {
  if (const auto command = input::CommandOfKeyEvent(*event); command && TakeCommand(*command)) {
    return;
  }
  SizableDialog::keyPressEvent(event);
}

bool WaitWindow::TakeCommand(input::CommandEvent event) {
  if (event.ends()) return false;
  if (first_focus_.isActive()) {
    first_focus_.stop();
    FocusCurrentChoice();
  }
  const std::array<ClickableLabel*, 3> choices = {fast_, normal_, slow_};
  switch (event.command) {
    case input::Command::ChooseFast:
      Choose(WaitSetting::Fast);
      return true;
    case input::Command::ChooseNormal:
      Choose(WaitSetting::Normal);
      return true;
    case input::Command::ChooseSlow:
      Choose(WaitSetting::Slow);
      return true;
    case input::Command::Left:
    case input::Command::Right: {
      // From the choice the keyboard is on; with none yet, from the first or the last.
      const int step = event.command == input::Command::Left ? -1 : 1;
      // The choices take the keyboard only once it is used: a label holding the focus from the
      // window's opening would draw its text a pixel lower.
      for (ClickableLabel* choice : choices) choice->setFocusPolicy(Qt::TabFocus);
      int at = step > 0 ? -1 : 3;
      for (int i = 0; i < 3; ++i) {
        if (choices[static_cast<std::size_t>(i)]->has_keyboard_focus()) at = i;
      }
      choices[static_cast<std::size_t>(std::clamp(at + step, 0, 2))]->TakeKeyboardFocus();
      return true;
    }
    case input::Command::Confirm:
      // (A key reaches the choice it is on first, which takes it.)
      for (ClickableLabel* choice : choices) {
        if (choice->has_keyboard_focus()) {
          choice->Activate();
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

void WaitWindow::FocusCurrentChoice() {
  for (ClickableLabel* choice : {fast_, normal_, slow_}) choice->setFocusPolicy(Qt::TabFocus);
  const WaitSetting wait = game_.Wait();
  ClickableLabel* current = wait == WaitSetting::Fast     ? fast_
                            : wait == WaitSetting::Normal ? normal_
                                                          : slow_;
  current->TakeKeyboardFocus();
}

void WaitWindow::FocusCurrentChoiceAfterOpening() {
  first_focus_.start();
}

void WaitWindow::Choose(WaitSetting wait) {
  game_.ChooseWait(wait);
  accept();
}

}  // namespace pikarin
