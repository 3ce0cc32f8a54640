#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QSize>
#include <QTimer>

#include "game/game.h"
#include "input/commands.h"
#include "screens/controls.h"

namespace pikarin {

// A small modal window without a title bar that keeps its sizable border: the border is drawn
// by us (the desktop draws none round a frameless window) and dragging it resizes the window
// through the desktop. Children go on client(), placed in twips from its top-left corner. It
// closes only through its own controls (accept()): Escape and close
// requests from the desktop are ignored.
class SizableDialog : public QDialog {
 public:
  // `outer_twips` is the whole window, border included; `background` fills the client area.
  SizableDialog(QWidget* parent, QSize outer_twips, QColor background);

  QWidget* client() const { return client_; }

  // Width of the sizable border in pixels.
  static constexpr int kBorder = 4;

  // Centres the window on `area` (a screen or another window).
  void CentreOn(const QRect& area);
  void CentreOnScreen();

 protected:
  void reject() override {}
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Qt::Edges EdgesAt(QPoint at) const;

  QWidget* client_;
};

// The small windows' label font: "ＭＳ Ｐゴシック" 9 pt.
QFont DefaultLabelFont();

// Shows `text` (plain, '\n' between lines) wrapped in lines of 12 pixels: the multi-line boxes
// are sized for lines of 12, and our gothic's own lines are a pixel taller.
void SetWrappedText(QLabel* label, const QString& text);

// The wait setting: three labels set how long the computer pauses before each reply and close
// the window. Opened modally from the main window's "ウェイト設定".
class WaitWindow : public SizableDialog, public input::CommandTaker {
 public:
  // Centred over `main_window` when given, else on the screen.
  explicit WaitWindow(Game& game, QWidget* main_window = nullptr);

  // The keyboard is on the choice of the current setting, as when the window is opened from the
  // keyboard: its frame shows and a screen reader says it.
  void FocusCurrentChoice();
  // The same once the window has been open a moment, so that a screen reader still handling the
  // key that opened it finds no choice focused yet (see kFocusAfterOpeningMs). A command before
  // then goes from the current choice all the same.
  void FocusCurrentChoiceAfterOpening();

  QLabel* title_label() const { return title_; }
  ClickableLabel* fast_label() const { return fast_; }
  ClickableLabel* normal_label() const { return normal_; }
  ClickableLabel* slow_label() const { return slow_; }

  // The three choices choose 速, 普 and 遅; Left and Right go from one to the next, Confirm
  // chooses the one gone to.
  bool TakeCommand(input::CommandEvent event) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Choose(WaitSetting wait);

  Game& game_;
  QLabel* title_;
  ClickableLabel* fast_;
  ClickableLabel* normal_;
  ClickableLabel* slow_;
  QTimer first_focus_;
};

}  // namespace pikarin
