#include "screens/main_window_displays.h"

#include <QGuiApplication>
#include <QScreen>

#include "screens/board_accessible.h"
#include "screens/game_over_window.h"
#include "screens/main_window_controls.h"

namespace pikarin {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

// --- the board ---

void MainWindow::BoardDisplay::SetPiecePicture(int piece, PiecePicture picture) {
  const Picture& shown = picture == PiecePicture::Hint      ? window_.hint_disc_
                         : picture == PiecePicture::Colour1 ? window_.piece_pictures_[1]
                                                            : window_.piece_pictures_[2];
  window_.piece_images_[static_cast<std::size_t>(piece)]->SetPicture(shown);
}

void MainWindow::BoardDisplay::SetPieceVisible(int piece, bool visible) {
  window_.piece_images_[static_cast<std::size_t>(piece)]->setVisible(visible);
}

void MainWindow::BoardDisplay::SetPieceWidth(int piece, int pixels) {
  ImageControl* image = window_.piece_images_[static_cast<std::size_t>(piece)];
  image->resize(pixels, image->height());
}

void MainWindow::BoardDisplay::SetPieceHeight(int piece, int pixels) {
  ImageControl* image = window_.piece_images_[static_cast<std::size_t>(piece)];
  image->resize(image->width(), pixels);
}

void MainWindow::BoardDisplay::SetScoreCaption(int colour, std::string_view text) {
  window_.piece_count(colour)->setText(Text(text));
}

void MainWindow::BoardDisplay::SetEnemyNamePlate(std::string_view name) {
  window_.opponent_name_->setText(Text(name));
}

void MainWindow::BoardDisplay::MovePlayed(int x, int y, int colour, int turned) {
  // "ぴかりん D3、3枚": who, where, how many pieces turned.
  const QString who =
      colour == kPlayer ? QStringLiteral("ぴかりん") : window_.opponent_name_->text();
  window_.Announce(
      QStringLiteral("%1 %2%3、%4枚")
          .arg(who, QString(QChar(u'A' + x - 1)), QString::number(y), QString::number(turned)));
}

// --- the match ---

void MainWindow::MatchDisplay::ShowTurn(Int colour, std::string_view caption) {
  window_.turn_picture_->SetPicture(window_.piece_pictures_[colour == 1 ? 1 : 2]);
  window_.turn_line_->setText(Text(caption));
  window_.turn_line_->adjustSize();
  window_.Announce(Text(caption));
}

void MainWindow::MatchDisplay::ShowCursorAt(int left, int top) {
  window_.cursor_->move(left, top);
  window_.cursor_->show();
  // The cursor's square is the board's focused cell.
  if (QAccessible::isActive()) {
    const auto* board =
        dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(window_.board_image_));
    if (QAccessibleInterface* cell =
            board != nullptr ? board->CellOf((left - 117) / 46 + 1, (top - 118) / 46 + 1)
                             : nullptr) {
      QAccessibleEvent focus(cell, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    }
  }
}

void MainWindow::MatchDisplay::HideCursor() {
  window_.cursor_->hide();
}

void MainWindow::MatchDisplay::SetPassPictureVisible(bool visible) {
  window_.pass_picture_->setVisible(visible);
  if (visible) window_.Announce(QStringLiteral("ぱす"));
}

void MainWindow::MatchDisplay::MovePassPicture(int top, int left) {
  window_.pass_picture_->move(left, top);
}

void MainWindow::MatchDisplay::SetWinPictureVisible(bool visible) {
  window_.win_picture_->setVisible(visible);
  if (visible) window_.Announce(QStringLiteral("か～ち～　勝ちました"));
}

void MainWindow::MatchDisplay::SetWinPictureTop(int top) {
  window_.win_picture_->move(window_.win_picture_->x(), top);
}

void MainWindow::MatchDisplay::SetWinPictureLeft(int left) {
  window_.win_picture_->move(left, window_.win_picture_->y());
}

void MainWindow::MatchDisplay::ShowGameOver() {
  window_.Announce(QStringLiteral("負けました　GAME OVER"));
  GameOverWindow game_over(window_.sound_, &window_);
  // Centred on the screen (over the main window if there is no screen to ask).
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : window_.geometry();
  game_over.move(area.center() - QPoint(game_over.width() / 2, game_over.height() / 2));
  game_over.exec();
}

// --- the story ---

void MainWindow::StoryDisplay::ShowStoryPicture(StoryPicture picture) {
  window_.ShowStoryPicture(picture);
}

void MainWindow::StoryDisplay::SetCaption(std::string_view caption) {
  window_.SetCaption(caption);
}

void MainWindow::StoryDisplay::SetCaptionVisible(bool visible) {
  window_.caption_->setVisible(visible);
}

void MainWindow::StoryDisplay::SetStoryScreenVisible(bool visible) {
  window_.story_screen_->setVisible(visible);
}

void MainWindow::StoryDisplay::SetStandardWindowSize() {
  window_.SetStandardWindowSize();
}

void MainWindow::StoryDisplay::CopyMatchPictures(int match) {
  window_.ShowMatchPictures(match);
}

void MainWindow::StoryDisplay::PlaceFightPicture(int top, int left, int width, int height) {
  window_.fight_picture_->setGeometry(left, top, width, height);
}

void MainWindow::StoryDisplay::SetFightPictureVisible(bool visible) {
  window_.fight_picture_->setVisible(visible);
  if (visible) window_.fight_picture_->raise();
}

void MainWindow::StoryDisplay::SetCaptionPointer(int phase) {
  window_.SetCaptionPointer(phase);
}

}  // namespace pikarin
