/*
 * Builds the game and its main window on a test desktop, and gives tests mouse helpers that send
 * presses, releases and moves through SendMouse. A press lists its button as held, and a release
 * lists none. GameTest makes the program's end close any open modal dialog instead of exiting,
 * then yields once so the window's opening runs before a test begins.
 */
#include "game_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "board/board_text.h"
#include "platform/fonts.h"
#include "support/mouse_events.h"

namespace pikarin {

void Press(QWidget* widget, QPoint at, Qt::MouseButton button) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

void Release(QWidget* widget, QPoint at, Qt::MouseButton button) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button) {
  Press(widget, at, button);
  Release(widget, at, button);
}

void MoveMouse(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void AnswerNextModal(std::function<void(QWidget*)> answer) {
  // A zero-delay timer fires once the modal window's own event loop is running, so this must be
  // called before the call that opens the window.
  QTimer::singleShot(0, [answer = std::move(answer)] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    answer(modal);
  });
}

GameTest::GameTest() {
  desktop_.host.on_end = [] {
    // A modal window the end came from must not keep the test waiting.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialog->done(0);
    }
  };
  platform::RegisterFontSubstitutions();
  opened_ = std::make_unique<GameInWindow>(desktop_.desktop());
  window_ = &opened_->window();
  game_ = &opened_->game();
  platform::Yield();
}

GameTest::~GameTest() {
  opened_.reset();
}

void GameTest::ClickSquare(int x, int y, Qt::MouseButton button) {
  // Moving over the board picture first puts the cursor on square (x, y), so the click on the
  // cursor lands there.
  MoveMouse(window_->board_panel().board_image(), SquareCentre(x, y));
  Click(window_->board_panel().cursor(), {20, 20}, button);
}

void GameTest::ClickCaption() {
  Click(window_->story_panel().caption(), {10, 10});
}

void GameTest::RunStep(int n) {
  game_->JumpToStoryStep(n);
  ClickCaption();
}

void GameTest::SetPosition(const std::vector<std::string_view>& rows) {
  std::string text;
  for (auto row : rows) text.append(row).push_back('\n');
  Position cells;
  ASSERT_FALSE(ReadPosition(text, cells).has_value());
  game_->SetPosition(cells);
}

bool GameTest::InMatch() const {
  return !window_->story_panel().story_screen()->isVisible();
}

}  // namespace pikarin
