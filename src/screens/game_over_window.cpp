#include "screens/game_over_window.h"

#include "access/accessibility.h"
#include "access/voice.h"
#include "platform/fonts.h"
#include "platform/message_box.h"

namespace pikarin {

namespace {
// The window spells out a letter, then the hero falls, then the program ends, a tick each.
constexpr int kTickMs = 1000;
}  // namespace

GameOverWindow::GameOverWindow(Desktop desktop, QWidget* parent, const QString& words_on_opening)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), desktop_(desktop) {
  setModal(true);
  // No title bar shows it, but the desktop's window lists do.
  setWindowTitle(QString::fromUtf16(platform::kApplicationTitle));
  setFixedSize(Px(4680), Px(3195));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  InstallAccessibility();
  SetAccessibleRole(this, QAccessible::Dialog);
  setAccessibleName(QStringLiteral("GAME OVER"));
  MarkDecorative(new ShapeControl(this, QRect(Px(1560), Px(2040), Px(1455), Px(495)),
                                  ShapeControl::Kind::Oval, Qt::white, Qt::white, 0));
  // A twin of the standing hero that the design keeps hidden and never uses.
  auto* twin = new ImageControl(this, QRect(Px(480), Px(2280), Px(480), Px(480)),
                                Picture("gameover_hero_standing.svg"), true);
  twin->hide();
  MarkDecorative(twin);
  fallen_hero_ = new ImageControl(this, QRect(Px(960), Px(2280), Px(480), Px(480)),
                                  Picture("gameover_hero_fallen.svg"), true);
  fallen_hero_->hide();
  MarkDecorative(fallen_hero_);
  hero_ = new ImageControl(this, QRect(Px(2040), Px(2040), Px(480), Px(480)),
                           Picture("gameover_hero_standing.svg"), true);
  SetAccessibleRole(hero_, QAccessible::Graphic);
  hero_->setAccessibleName(QStringLiteral("立っているぴかりん"));
  caption_ = MakeLabel(this, QRect(Px(240), Px(480), 1, 1), QString(),
                       platform::GameFont(kGothic(), 36, {.bold = true}), QColor(255, 0, 0));

  // A screen reader hears the result as the window opens, then the words it spells out.
  voice_ = new Voice(this);
  words_on_opening_ = words_on_opening;

  // The match music stops as the window loads.
  desktop_.sound.StopMusic();
  tick_timer_.setInterval(kTickMs);
  connect(&tick_timer_, &QTimer::timeout, this, &GameOverWindow::Tick);
  tick_timer_.start();
}

void GameOverWindow::Tick() {
  ++ticks_;
  static const char* const kCaptions[] = {"",     "G",      "GA",      "GAM",      "GAME",
                                          "GAME", "GAME O", "GAME OV", "GAME OVE", "GAME OVER"};
  if (ticks_ >= 1 && ticks_ <= 9) {
    caption_->setText(QString::fromLatin1(kCaptions[ticks_]));
    caption_->adjustSize();
    if (ticks_ == 9) voice_->Say(caption_->text());
  } else if (ticks_ == 10) {
    hero_->TakePictureOf(*fallen_hero_);  // the hero falls over
    hero_->setAccessibleName(QStringLiteral("倒れたぴかりん"));
    voice_->Say(hero_->accessibleName());
  } else if (ticks_ == 11) {
    desktop_.host.EndProgram();
  }
}

}  // namespace pikarin

namespace pikarin {

void GameOverWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!words_on_opening_.isEmpty()) voice_->Say(words_on_opening_);
  words_on_opening_.clear();
}

}  // namespace pikarin
