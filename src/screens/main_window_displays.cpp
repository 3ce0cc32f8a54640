/*
 * Carries out the board, match and story screens' requests on the main window. Each adapter method
 * reaches into the window it was built with and sets a picture, text, visibility, size or position
 * on one control, or passes the call to a window method. The piece methods index piece_images_
 * directly by the piece number, so callers must keep it within that container. ShowGameOver is the
 * only call that blocks: it takes the voice's waiting words and runs the game-over window modally.
 */
#include "screens/main_window_displays.h"

#include <QGuiApplication>
#include <QScreen>

#include "access/voice.h"
#include "screens/game_over_window.h"
#include "screens/main_window_controls.h"

namespace pikarin {
namespace {

// The size is passed explicitly, so the view need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

// --- the board ---

void MainWindow::BoardDisplay::SetPiecePicture(int piece, PiecePicture picture) {
  // Hint shows the hint disc, Colour1 the first piece picture, and any other value the second
  // piece picture.
  const Picture& shown = picture == PiecePicture::Hint      ? window_.hint_disc_
                         : picture == PiecePicture::Colour1 ? window_.piece_pictures_[1]
                                                            : window_.piece_pictures_[2];
  window_.piece_images_[static_cast<std::size_t>(piece)]->SetPicture(shown);
}

void MainWindow::BoardDisplay::SetPieceVisible(int piece, bool visible) {
  window_.piece_images_[static_cast<std::size_t>(piece)]->setVisible(visible);
}

void MainWindow::BoardDisplay::SetPieceSize(int piece, int size) {
  // A whole piece image is 32 pixels square.
  window_.piece_images_[static_cast<std::size_t>(piece)]->resize(size, size);
}

void MainWindow::BoardDisplay::SetScoreCaption(int colour, std::string_view text) {
  window_.piece_count(colour)->setText(Text(text));
}

void MainWindow::BoardDisplay::SetEnemyNamePlate(std::string_view name) {
  window_.opponent_name_->setText(Text(name));
}

// --- the match ---

void MainWindow::MatchDisplay::ShowTurn(Int colour, std::string_view caption) {
  // Colour 1 shows piece picture 1; every other colour, 0 included, shows picture 2.
  window_.turn_picture_->SetPicture(window_.piece_pictures_[colour == 1 ? 1 : 2]);
  window_.turn_line_->setText(Text(caption));
  window_.turn_line_->adjustSize();
}

void MainWindow::MatchDisplay::ShowCursorOn(Square square) {
  // Squares are 46 pixels apart, with square (1, 1) at (117, 118); for example, square (4, 3) puts
  // the cursor at (255, 210).
  window_.cursor_->move(117 + 46 * (square.x - 1), 118 + 46 * (square.y - 1));
  window_.cursor_->show();
}

void MainWindow::MatchDisplay::HideCursor() {
  window_.cursor_->hide();
}

void MainWindow::MatchDisplay::ShowPassNoticeOutOfView() {
  window_.pass_picture_->show();
}

void MainWindow::MatchDisplay::MovePassNoticeIntoView() {
  window_.pass_picture_->move(200, 256);
}

void MainWindow::MatchDisplay::HidePassNotice() {
  window_.pass_picture_->hide();
}

void MainWindow::MatchDisplay::ShowWinPicture() {
  window_.win_picture_->show();
  // These two moves, y first and then x, leave the picture's corner at (150, 150).
  window_.win_picture_->move(window_.win_picture_->x(), 150);
  window_.win_picture_->move(150, window_.win_picture_->y());
}

void MainWindow::MatchDisplay::HideWinPicture() {
  window_.win_picture_->hide();
}

void MainWindow::MatchDisplay::ShowGameOver() {
  // The game-over window is where the reader is now: it says what the board's voice still had
  // to say, and the result.
  QString words = window_.voice_->TakeWaitingWords();
  // The separator is added only when words were waiting, so the result never starts with "。".
  words += (words.isEmpty() ? QString() : QStringLiteral("。")) +
           QString::fromStdString(
               narration::ResultWords(window_.game_->Counts(), window_.game_->OpponentName()));
  GameOverWindow game_over(window_.desktop_, &window_, words);
  // Centred on the screen (over the main window if there is no screen to ask).
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The centre falls back to the main window's own area when no primary screen is reported.
  const QRect area = screen != nullptr ? screen->availableGeometry() : window_.geometry();
  game_over.move(area.center() - QPoint(game_over.width() / 2, game_over.height() / 2));
  // exec() runs the window modally and does not return until it closes.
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

void MainWindow::StoryDisplay::SizeFightPicture(int parts) {
  // Whole, it is 200 x 60 pixels, its corner at (200, 272).
  if (parts == 0) {
    // Zero parts would divide by zero, so the picture shrinks to one pixel instead; for example,
    // parts 2 gives 100 x 30.
    window_.fight_picture_->setGeometry(200, 272, 1, 1);
  } else {
    window_.fight_picture_->setGeometry(200, 272, 200 / parts, 60 / parts);
  }
}

void MainWindow::StoryDisplay::SetFightPictureVisible(bool visible) {
  window_.fight_picture_->setVisible(visible);
  // raise() puts it above its sibling controls, so controls shown earlier do not cover it.
  if (visible) window_.fight_picture_->raise();
}

void MainWindow::StoryDisplay::SetCaptionPointer(int phase) {
  window_.SetCaptionPointer(phase);
}

}  // namespace pikarin
