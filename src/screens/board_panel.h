// The board panel: everything of a match that lies on the main window.
#pragma once

#include <QLabel>
#include <QPointF>
#include <array>
#include <functional>
#include <optional>

#include "board/board_view.h"
#include "match/match_screen.h"
#include "screens/controls.h"

namespace pikarin {

class BoardImage;
class SquareCursor;

// The board with its pieces, the square cursor and the hint discs; both players' names,
// portraits and piece counts; the turn line; and the pass and win pictures over the board. The
// game draws on it as its board and its match screen. It is built onto the main window's client
// area, whose direct children its controls are.
class BoardPanel final : public BoardView, public MatchScreen {
 public:
  // What the player does on the panel, which the main window hands on to the game.
  struct PlayerInput {
    // The pointer moved over the board picture, to this point.
    std::function<void(QPointF)> pointer_moved;
    // A mouse button went down or up on the cursor.
    std::function<void(Qt::MouseButton)> cursor_pressed;
    std::function<void(Qt::MouseButton)> cursor_released;
  };
  // What screen readers ask of the board: what a square holds, in words, and where the cursor is.
  struct SquaresForScreenReaders {
    std::function<QString(int x, int y)> square_name;
    std::function<std::optional<QPoint>()> cursor_square;
  };

  BoardPanel(QWidget* client, PlayerInput input, std::function<void()> show_game_over);

  // Names the panel's controls for screen readers and hides its decoration from them.
  void DescribeForScreenReaders(SquaresForScreenReaders squares);

  // The hero's portrait and piece and the opponent's of match 1..4 take their places.
  void ShowMatchPictures(int match);

  // The square under a point of the board picture, or nullopt off the squares.
  static std::optional<Square> SquareAt(QPointF at);

  // --- the board (BoardView) ---
  void SetPiecePicture(int piece, PiecePicture picture) override;
  void SetPieceVisible(int piece, bool visible) override;
  void SetPieceSize(int piece, int size) override;
  void SetScoreCaption(Side side, std::string_view text) override;
  void SetOpponentNamePlate(std::string_view name) override;

  // --- the match (MatchScreen) ---
  void ShowTurn(Side side, std::string_view caption) override;
  void ShowCursorOn(Square square) override;
  void HideCursor() override;
  void ShowPassNoticeOutOfView() override;
  void MovePassNoticeIntoView() override;
  void HidePassNotice() override;
  void ShowWinPicture() override;
  void HideWinPicture() override;
  void ShowGameOver() override;

  // Controls, for the window and for tests.
  QWidget* board_image() const;
  QWidget* cursor() const;
  QLabel* turn_line() const { return turn_line_; }
  QLabel* opponent_name() const { return opponent_name_; }
  QLabel* piece_count(Side side) const {
    return side == Side::Hero ? hero_count_ : opponent_count_;
  }
  const ImageControl* piece_image(int index) const {
    return piece_images_[static_cast<std::size_t>(index)];
  }
  const ImageControl* turn_picture() const { return turn_picture_; }
  const ImageControl* pass_picture() const { return pass_picture_; }
  const ImageControl* win_picture() const { return win_picture_; }
  const ImageControl* portrait(Side side) const {
    return side == Side::Hero ? hero_portrait_ : opponent_portrait_;
  }
  const Picture& piece_picture(Side side) const { return piece_pictures_[side]; }

 private:
  std::function<void()> show_game_over_;
  // The two sides' piece pictures in the current match, and the hint disc that an empty
  // square's image shows.
  BySide<Picture> piece_pictures_;
  Picture hint_disc_;

  BoardImage* board_image_ = nullptr;
  std::array<ImageControl*, 64> piece_images_{};
  SquareCursor* cursor_ = nullptr;
  ImageControl* turn_picture_ = nullptr;
  QLabel* turn_line_ = nullptr;
  ImageControl* hero_portrait_ = nullptr;
  ImageControl* opponent_portrait_ = nullptr;
  QLabel* hero_count_ = nullptr;
  QLabel* opponent_count_ = nullptr;
  QLabel* opponent_name_ = nullptr;
  ImageControl* pass_picture_ = nullptr;
  ImageControl* win_picture_ = nullptr;
  // What only dresses the panel: the plates under the names, counts and turn line.
  std::vector<QWidget*> decoration_;
};

}  // namespace pikarin
