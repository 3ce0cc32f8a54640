/*
 * Builds the board screen's widgets on a client area and lets the match flow drive them. The
 * constructor makes each widget in stacking order: the board picture, the turn plate, 64 hidden
 * piece images, the square cursor, the turn marker and line, the portraits and counts, the name
 * plates, and the pass and win pictures waiting out of view. Qt stacks each new child over its
 * earlier siblings, so the construction order decides what lies on top. The setters then change
 * pictures, visibility, sizes, captions and positions during play. DescribeForScreenReaders gives
 * the board picture its square names and hides the decoration from screen readers.
 */
#include "screens/board_panel.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

#include "access/accessibility.h"
#include "match/match_flow.h"
#include "platform/fonts.h"
#include "screens/board_image.h"
#include "screens/square_cursor.h"

namespace pikarin {

namespace {

// Where the panel's controls lie on the client area, from the back to the front: each control
// lies over those listed before it. Most are in twips; what moves during play is in pixels.
namespace layout {
constexpr QRect kBoard = TwipRect(0, 0, 9000, 9000);
// The turn line's plate and its shadow.
constexpr QRect kTurnPlateShadow = TwipRect(240, 7680, 8655, 975);
constexpr QRect kTurnPlate = TwipRect(120, 7560, 8655, 975);
// Left edges of the piece images by column and top edges by row: the steps are uneven (600 and
// 720), as the board was laid out.
constexpr int kColumnLeft[9] = {0, 1920, 2520, 3240, 3960, 4560, 5280, 6000, 6720};
// Entry 0 of both tables is padding, so the constructor's loops index them directly with columns
// and rows 1 to 8.
constexpr int kRowTop[9] = {0, 1920, 2520, 3240, 3960, 4680, 5280, 6000, 6720};
constexpr QSize kWholePieceSize{kWholePiece, kWholePiece};
// The cursor's frame, and its top-left corner on square (1, 1) and the step to the next square,
// in pixels.
constexpr QRect kCursor = TwipRect(0, 0, 675, 675);
constexpr QPoint kCursorOnFirstSquare{117, 118};
constexpr int kCursorStep = 46;
constexpr QRect kTurnPicture = TwipRect(1440, 7800, 480, 480);
constexpr QPoint kTurnLine{Px(2310), Px(7800)};
constexpr QRect kOpponentCountPlate = TwipRect(7440, 2280, 1500, 1500);
constexpr QRect kOpponentPortrait = TwipRect(7680, 1680, 960, 960);
constexpr QRect kHeroCountPlate = TwipRect(120, 2280, 1500, 1500);
constexpr QRect kHeroPortrait = TwipRect(360, 1680, 960, 960);
constexpr QRect kOpponentCount = TwipRect(7560, 3000, 855, 375);
constexpr QRect kHeroCount = TwipRect(720, 3000, 855, 375);
constexpr QRect kHeroNamePlate = TwipRect(120, 1320, 2055, 375);
constexpr QRect kHeroName = TwipRect(240, 1320, 1830, 315);
constexpr QRect kOpponentNamePlate = TwipRect(6720, 1320, 2055, 375);
constexpr QRect kOpponentName = TwipRect(6840, 1320, 1830, 375);
// The pass and win pictures wait below the visible area until they are moved into view.
constexpr QRect kPassNoticeWaiting{200, 640, 237, 149};
constexpr QPoint kPassNoticeInView{200, 256};
constexpr QRect kWinPictureWaiting{150, 640, 277, 274};
constexpr QPoint kWinPictureInView{150, 150};
}  // namespace layout

// Each match's opponent piece and portrait.
struct MatchPictures {
  Picture piece;
  Picture portrait;
  const char16_t* portrait_name = u"";
};
// Every match number is clamped to 0..4 first, so match 7 gets entry 4 and match -1 gets entry 0.
// Entry 0 is default-built, with empty pictures and an empty portrait name.
const MatchPictures& PicturesOfMatch(int match) {
  static const std::array<MatchPictures, 5> pictures = {{
      {},
      {Picture("piece_captain.svg"), Picture("portrait_captain.svg"), u"カビ隊長の顔"},
      {Picture("piece_baron.svg"), Picture("portrait_baron.svg"), u"カビ男爵の顔"},
      {Picture("piece_assassin.svg"), Picture("portrait_assassin.svg"), u"謎の刺客の顔"},
      {Picture("piece_king.svg"), Picture("portrait_king.svg"), u"カビ大王の顔"},
  }};
  return pictures[static_cast<std::size_t>(std::clamp(match, 0, 4))];
}

// The hero's portrait and piece are the same in every match.
const Picture kHeroPortrait("portrait_hero.svg");
const Picture kHeroPiece("piece_hero.svg");

QFont Gothic(double points) {
  return platform::GameFont(kGothic(), points, {.bold = true});
}

// Takes the view's length explicitly, so the text need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

// The pieces start from match 1's opponent piece until ShowMatchPictures picks another match.
BoardPanel::BoardPanel(QWidget* client, PlayerInput input, std::function<void()> show_game_over)
    : show_game_over_(std::move(show_game_over)),
      piece_pictures_{kHeroPiece, PicturesOfMatch(1).piece},
      hint_disc_("hint_disc.svg") {
  QWidget* c = client;
  // The board picture is made first, so every later control lies over it. Its mouse moves go to
  // input.pointer_moved.
  board_image_ = new BoardImage(c, layout::kBoard, std::move(input.pointer_moved));
  const QColor dark_green(0, 64, 0);
  decoration_.push_back(new ShapeControl(c, layout::kTurnPlateShadow,
                                         ShapeControl::Kind::RoundedRectangle, dark_green,
                                         dark_green, 3));
  decoration_.push_back(new ShapeControl(
      c, layout::kTurnPlate, ShapeControl::Kind::RoundedRectangle, Qt::white, dark_green, 3));
  // Each square gets its image now, hidden and showing the hint disc. Play only changes the
  // picture, visibility and size, and never creates an image.
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      auto* piece =
          new ImageControl(c,
                           QRect(QPoint(Px(layout::kColumnLeft[x]), Px(layout::kRowTop[y])),
                                 layout::kWholePieceSize),
                           hint_disc_, true);
      piece->hide();
      piece_images_[static_cast<std::size_t>(PieceIndex(x, y))] = piece;
    }
  }
  // The cursor is made after the pieces, so it is drawn over them. It stays hidden until
  // ShowCursorOn.
  cursor_ = new SquareCursor(c, layout::kCursor, std::move(input.cursor_pressed),
                             std::move(input.cursor_released));
  cursor_->hide();
  turn_picture_ = new ImageControl(c, layout::kTurnPicture, Picture("turn_marker.svg"), true);
  // Made one pixel square at its top-left corner and then grown to fit its text. adjustSize keeps
  // that corner, and ShowTurn repeats the step for each new caption.
  turn_line_ = MakeLabel(c, QRect(layout::kTurnLine, QSize(1, 1)), Text(MatchFlow::kHeroThinking),
                         Gothic(24), Qt::black, Qt::AlignCenter);
  turn_line_->adjustSize();
  decoration_.push_back(
      new ImageControl(c, layout::kOpponentCountPlate, Picture("count_plate_mould.svg"), true));
  opponent_portrait_ =
      new ImageControl(c, layout::kOpponentPortrait, PicturesOfMatch(1).portrait, true);
  decoration_.push_back(
      new ImageControl(c, layout::kHeroCountPlate, Picture("count_plate_hero.svg"), true));
  hero_portrait_ = new ImageControl(c, layout::kHeroPortrait, kHeroPortrait, true);
  opponent_count_ = MakeLabel(c, layout::kOpponentCount, QStringLiteral("0"), Gothic(21.75),
                              Qt::white, Qt::AlignCenter);
  hero_count_ = MakeLabel(c, layout::kHeroCount, QStringLiteral("0"), Gothic(21.75), Qt::white,
                          Qt::AlignCenter);
  decoration_.push_back(new ShapeControl(c, layout::kHeroNamePlate,
                                         ShapeControl::Kind::RoundedRectangle,
                                         QColor(255, 255, 192), Qt::black, 1));
  // This name never changes, so no pointer to it is kept.
  MakeLabel(c, layout::kHeroName, QStringLiteral("ぴかりん"), Gothic(15.75), Qt::black)
      ->adjustSize();
  decoration_.push_back(new ShapeControl(c, layout::kOpponentNamePlate,
                                         ShapeControl::Kind::RoundedRectangle,
                                         QColor(192, 255, 192), Qt::black, 1));
  opponent_name_ = MakeLabel(c, layout::kOpponentName, QStringLiteral("後手"), Gothic(15.75),
                             Qt::black, Qt::AlignCenter);
  // The pass and win pictures are made last, so they cover everything else once they are moved
  // into view.
  pass_picture_ = new ImageControl(c, layout::kPassNoticeWaiting, Picture("pass_notice.svg"), true);
  win_picture_ = new ImageControl(c, layout::kWinPictureWaiting, Picture("win_picture.svg"), true);
}

// Pixels become twips at 15 to the pixel, stored as float before the floor. Example: x = 150 gives
// 2250 twips, (2250 - 1740) / 690 = 0.74, which floors to 0 and becomes column 1. x = 115 gives
// 1725 twips, which floors to -1 and becomes 0, so there is no square. x = 484 gives 7260 twips,
// which becomes 9, also no square.
std::optional<Square> BoardPanel::SquareAt(QPointF at) {
  // The squares are 690 twips apart from 1740 twips on, across and down, as the pointer has
  // always been read.
  const auto line = [](double pixels) {
    const auto twips = static_cast<float>(pixels * 15.0);
    return std::floor((static_cast<double>(twips) - 1740.0) / 690.0) + 1.0;
  };
  const double x = line(at.x());
  const double y = line(at.y());
  if (x < 1 || x > 8 || y < 1 || y > 8) return std::nullopt;
  return Square{static_cast<int>(x), static_cast<int>(y)};
}

// The two functions are moved into the board picture, which calls them whenever a screen reader
// asks. Until this runs, both return nothing.
void BoardPanel::DescribeForScreenReaders(SquaresForScreenReaders squares) {
  // The board reads as a table of its squares, which the pieces and the cursor only draw.
  board_image_->square_name = std::move(squares.square_name);
  board_image_->cursor_square = std::move(squares.cursor_square);
  for (auto* piece : piece_images_) MarkDecorative(piece);
  MarkDecorative(cursor_);
  for (QWidget* decoration : decoration_) MarkDecorative(decoration);

  SetAccessibleRole(turn_picture_, QAccessible::Graphic);
  turn_picture_->setAccessibleName(QStringLiteral("手番の石"));
  SetAccessibleRole(hero_portrait_, QAccessible::Graphic);
  hero_portrait_->setAccessibleName(QStringLiteral("ぴかりんの顔"));
  SetAccessibleRole(opponent_portrait_, QAccessible::Graphic);
  // The opponent starts as match 1's. ShowMatchPictures renames the portrait for each later match.
  opponent_portrait_->setAccessibleName(QString::fromUtf16(PicturesOfMatch(1).portrait_name));
  SetAccessibleRole(pass_picture_, QAccessible::Graphic);
  pass_picture_->setAccessibleName(QStringLiteral("ぱす"));
  SetAccessibleRole(win_picture_, QAccessible::Graphic);
  win_picture_->setAccessibleName(QStringLiteral("か～ち～"));
  win_picture_->setAccessibleDescription(QStringLiteral("マントのぴかりんの勝ち"));
  hero_count_->setAccessibleDescription(QStringLiteral("ぴかりんの石の数"));
  opponent_count_->setAccessibleDescription(QStringLiteral("相手の石の数"));
}

// Only the portraits change here. Piece images keep their pictures until SetPiecePicture or
// ShowTurn is called again and reads the new pair from piece_pictures_.
void BoardPanel::ShowMatchPictures(int match) {
  hero_portrait_->SetPicture(kHeroPortrait);
  piece_pictures_.hero = kHeroPiece;
  piece_pictures_.opponent = PicturesOfMatch(match).piece;
  opponent_portrait_->SetPicture(PicturesOfMatch(match).portrait);
  opponent_portrait_->setAccessibleName(QString::fromUtf16(PicturesOfMatch(match).portrait_name));
}

QWidget* BoardPanel::board_image() const {
  return board_image_;
}

QWidget* BoardPanel::cursor() const {
  return cursor_;
}

// --- the board ---

void BoardPanel::SetPiecePicture(int piece, PiecePicture picture) {
  // Hint selects the hint disc and Hero the hero's piece. Any other value selects the current
  // opponent's piece.
  const Picture& shown = picture == PiecePicture::Hint   ? hint_disc_
                         : picture == PiecePicture::Hero ? piece_pictures_.hero
                                                         : piece_pictures_.opponent;
  // The index is not checked; it must be a value from PieceIndex(x, y).
  piece_images_[static_cast<std::size_t>(piece)]->SetPicture(shown);
}

void BoardPanel::SetPieceVisible(int piece, bool visible) {
  piece_images_[static_cast<std::size_t>(piece)]->setVisible(visible);
}

void BoardPanel::SetPieceSize(int piece, int size) {
  // A whole piece image is 32 pixels square.
  piece_images_[static_cast<std::size_t>(piece)]->resize(size, size);
}

void BoardPanel::SetScoreCaption(Side side, std::string_view text) {
  piece_count(side)->setText(Text(text));
}

void BoardPanel::SetOpponentNamePlate(std::string_view name) {
  opponent_name_->setText(Text(name));
}

// --- the match ---

void BoardPanel::ShowTurn(Side side, std::string_view caption) {
  // The marker uses the current match's pieces, so it follows ShowMatchPictures.
  turn_picture_->SetPicture(piece_picture(side));
  turn_line_->setText(Text(caption));
  turn_line_->adjustSize();
}

void BoardPanel::ShowCursorOn(Square square) {
  // Square (x, y) puts the cursor's corner at (117 + 46(x - 1), 118 + 46(y - 1)). Square (3, 2),
  // for example, gives (209, 164).
  cursor_->move(layout::kCursorOnFirstSquare +
                QPoint(layout::kCursorStep * (square.x - 1), layout::kCursorStep * (square.y - 1)));
  cursor_->show();
}

void BoardPanel::HideCursor() {
  cursor_->hide();
}

void BoardPanel::ShowPassNoticeOutOfView() {
  // The notice appears at its waiting place below the visible area, so nothing can be seen yet.
  // MovePassNoticeIntoView then brings it to (200, 256), with x unchanged.
  pass_picture_->show();
}

void BoardPanel::MovePassNoticeIntoView() {
  pass_picture_->move(layout::kPassNoticeInView);
}

void BoardPanel::HidePassNotice() {
  pass_picture_->hide();
}

void BoardPanel::ShowWinPicture() {
  win_picture_->show();
  // It rises into view first, then slides across.
  win_picture_->move(win_picture_->x(), layout::kWinPictureInView.y());
  win_picture_->move(layout::kWinPictureInView.x(), win_picture_->y());
}

void BoardPanel::HideWinPicture() {
  win_picture_->hide();
}

// Runs the callback given to the constructor.
void BoardPanel::ShowGameOver() {
  show_game_over_();
}

}  // namespace pikarin
