// What the main window says to a screen reader of its own accord. A blind player follows the
// story and the match by ear: nothing here changes what is seen or heard otherwise.
#include <QTimer>

#include "access/board_accessible.h"
#include "access/voice.h"
#include "screens/main_window.h"
#include "screens/main_window_controls.h"

namespace pikarin {
namespace {

// "D3": the column's letter and the row's number, as the board's cells are named.
QString SquareName(int x, int y) {
  return QChar(u'A' + x - 1) + QString::number(y);
}

}  // namespace

void MainWindow::Say(const QString& words) {
  voice_->Say(words);
}

namespace {

// A lightning flash lasts a moment and its caption says enough.
bool IsFlash(StoryPicture picture) {
  return picture == StoryPicture::CastleLightning || picture == StoryPicture::BrotherRainLightning;
}

}  // namespace

void MainWindow::SayCaption(const QString& caption) {
  // A new picture shown with the caption is described after it, in the same breath.
  QString words = caption.trimmed();
  const StoryPicture shown = shown_story_picture_;
  if (!IsFlash(shown) && shown != described_story_picture_) {
    described_story_picture_ = shown;
    words += QStringLiteral("。") + story_screen_->accessibleDescription();
  }
  Say(words);
}

void MainWindow::DescribeNewStoryPicture() {
  // A picture that follows its caption (the story going on after a match, the one a flash
  // leaves) is described once the step has shown it; one shown before its caption waits for it.
  QTimer::singleShot(0, this, [this] {
    const StoryPicture shown = shown_story_picture_;
    if (IsFlash(shown) || shown == described_story_picture_ || !story_screen_->isVisible()) return;
    described_story_picture_ = shown;
    Say(story_screen_->accessibleDescription());
  });
}

QString MainWindow::SideName(int colour) const {
  return colour == kPlayer ? QStringLiteral("ぴかりん") : opponent_name_->text();
}

QString MainWindow::Counts() const {
  int hero = 0;
  int opponent = 0;
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      const Int cell = game_->Position()(x, y);
      hero += cell == kPlayer ? 1 : 0;
      opponent += cell == kCpu ? 1 : 0;
    }
  }
  return QStringLiteral("%1 %2、%3 %4")
      .arg(SideName(kPlayer), QString::number(hero), SideName(kCpu), QString::number(opponent));
}

void MainWindow::SayMatchStart() {
  const auto [x, y] = game_->NextCursorSquare();
  heroes_turn_said_ = true;
  Say(QStringLiteral("%1との対戦。ぴかりんの番。カーソルは %2")
          .arg(opponent_name_->text(), board_image_->square_name(x, y)));
}

void MainWindow::SayMove(int x, int y, int colour, int turned) {
  // "ぴかりん D3、3枚。ぴかりん 7、カビ隊長 2": who, where, how many turned, and the counts.
  Say(QStringLiteral("%1 %2、%3枚。%4")
          .arg(SideName(colour), SquareName(x, y), QString::number(turned), Counts()));
}

void MainWindow::SayHeroesTurn() {
  Say(QStringLiteral("ぴかりんの番"));
}

void MainWindow::SayHintSquaresOnce() {
  // The squares are said as the key goes down, not again as it repeats. A screen reader's bridge
  // hands a held key on as presses and releases a few milliseconds apart, and such a release
  // is not the end of the hint.
  const bool bridged_repeat = hint_released_.isValid() && hint_released_.elapsed() < 100;
  const bool said = hint_key_down_ || bridged_repeat;
  hint_key_down_ = true;
  if (!said) SayHintSquares();
}

void MainWindow::SayPass() {
  // The side to move is the one that passes. When the opponent passes, the hero plays again
  // (the turn line stays as it was, so nothing else says so).
  const int passer = game_->Turn();
  heroes_turn_said_ = passer == kCpu;
  Say(passer == kCpu ? QStringLiteral("%1 ぱす。ぴかりんの番").arg(SideName(kCpu))
                     : QStringLiteral("%1 ぱす").arg(SideName(kPlayer)));
}

void MainWindow::SayResult() {
  Say(ResultWords());
}

QString MainWindow::ResultWords() const {
  const int hero = game_->PieceCount(kPlayer);
  const int opponent = game_->PieceCount(kCpu);
  const QString result = hero > opponent    ? QStringLiteral("ぴかりんの勝ち")
                         : hero == opponent ? QStringLiteral("引き分け、ぴかりんの勝ち")
                                            : QStringLiteral("ぴかりんの負け");
  return result + QStringLiteral("。") + Counts();
}

void MainWindow::SayHintSquares() {
  // The squares that show the hint disc now.
  QStringList squares;
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if (game_->Position()(x, y) == kEmpty && !piece_image(PieceIndex(x, y))->isHidden()) {
        squares.append(SquareName(x, y));
      }
    }
  }
  Say(squares.isEmpty() ? QStringLiteral("打てる場所はありません")
                        : QStringLiteral("打てる場所 ") + squares.join(QStringLiteral("、")));
}

void MainWindow::SayNotPlayable() {
  Say(QStringLiteral("そこには打てません"));
}

void MainWindow::ReturnScreenReaderFocus() {
  return_screen_reader_ = true;
  if (isActiveWindow()) ReturnScreenReaderFocusSoon();
}

void MainWindow::ReturnScreenReaderFocusSoon() {
  // Once the reader has taken in that this window is active again.
  QTimer::singleShot(200, this, [this] {
    if (!return_screen_reader_) return;
    return_screen_reader_ = false;
    ReturnScreenReaderFocusNow();
  });
}

void MainWindow::ReturnScreenReaderFocusNow() {
  if (story_screen_->isVisible()) {
    // The story's place is its caption, over its picture.
    Say(caption_->accessibleName() + QStringLiteral("。") + story_screen_->accessibleDescription());
    return;
  }
  if (!game_->Cursor()) {
    const auto [x, y] = game_->NextCursorSquare();
    Say(QStringLiteral("カーソルは %1").arg(board_image_->square_name(x, y)));
    return;
  }
  if (!QAccessible::isActive()) return;
  const auto* board =
      dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board_image_));
  const auto square = board != nullptr ? board->squares().CursorSquare() : std::nullopt;
  if (!square) return;
  if (QAccessibleInterface* cell = board->CellOf(square->x(), square->y())) {
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

}  // namespace pikarin
