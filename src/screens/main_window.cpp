#include "screens/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/event_loop.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "screens/about_window.h"
#include "screens/caption_lines.h"
#include "screens/game_over_window.h"
#include "screens/stage_select_window.h"
#include "screens/wait_window.h"
#include "sound/music.h"

namespace pikarin {

// The board picture: its mouse movement drives the cursor.
class BoardImage : public ImageControl {
 public:
  BoardImage(QWidget* parent, QRect geometry, std::function<void(float, float)> moved)
      : ImageControl(parent, geometry, Picture("board.svg"), true), moved_(std::move(moved)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setMouseTracking(true);
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPointF at = event->position();
    moved_(static_cast<float>(at.x() * 15.0), static_cast<float>(at.y() * 15.0));
  }

 private:
  std::function<void(float, float)> moved_;
};

// The square cursor: it lies over the pieces and takes the clicks on the board.
class CursorImage : public ImageControl {
 public:
  CursorImage(QWidget* parent, std::function<void(int)> down, std::function<void(int)> up)
      : ImageControl(parent, QRect(0, 0, Px(675), Px(675)), Picture("cursor_frame.svg"), true),
        down_(std::move(down)),
        up_(std::move(up)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (const int button = ButtonNumber(event->button()); button != 0) down_(button);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (const int button = ButtonNumber(event->button()); button != 0) up_(button);
  }

 private:
  static int ButtonNumber(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return 1;
    if (button == Qt::RightButton) return 2;
    return 0;
  }
  std::function<void(int)> down_;
  std::function<void(int)> up_;
};

// Picture1, the story screen: a picture at its natural size from the top-left corner, the
// rest in the desktop's button-text colour.
class StoryPictureBox : public QWidget {
 public:
  explicit StoryPictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NativeWindow, false);
  }
  void SetPicture(const Picture& picture) {
    picture_ = picture;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::ButtonText));
    const QPixmap pixmap = picture_.Render(picture_.NaturalSize(), devicePixelRatioF());
    if (!pixmap.isNull()) painter.drawPixmap(0, 0, pixmap);
  }

 private:
  Picture picture_;
};

namespace {

// Left edges of the piece images by column and top edges by row, in twips: the steps are
// uneven (600 and 720), as the board was laid out.
constexpr int kColumnLeft[9] = {0, 1920, 2520, 3240, 3960, 4560, 5280, 6000, 6720};
constexpr int kRowTop[9] = {0, 1920, 2520, 3240, 3960, 4680, 5280, 6000, 6720};

// The pictures of the story, by holder PictureN.
const std::map<int, Picture>& StoryPictures() {
  static const std::map<int, Picture> pictures = {
      {2, Picture("story_castle_night.svg")},
      {3, Picture("story_castle_lightning.svg")},
      {4, Picture("story_hero_dawn_hill.svg")},
      {5, Picture("story_hero_name.svg")},
      {6, Picture("story_hero_beaten_moulds.svg")},
      {7, Picture("story_baron_looming.svg")},
      {8, Picture("story_brother_rain.svg")},
      {9, Picture("story_brother_rain_lightning.svg")},
      {10, Picture("story_grave_grey_sky.svg")},
      {11, Picture("story_brother_wounded.svg")},
      {12, Picture("story_world_saved.svg")},
      {13, Picture("story_victory_over_baron.svg")},
      {14, Picture("story_king_sends_assassin.svg")},
      {15, Picture("story_king_grinning.svg")},
      {16, Picture("story_king_knowing.svg")},
      {17, Picture("story_hero_sunset.svg")},
  };
  return pictures;
}

// Each match's opponent piece and portrait.
struct MatchPictures {
  Picture piece;
  Picture portrait;
};
const MatchPictures& PicturesOfMatch(int match) {
  static const std::array<MatchPictures, 5> pictures = {{
      {},
      {Picture("piece_captain.svg"), Picture("portrait_captain.svg")},
      {Picture("piece_baron.svg"), Picture("portrait_baron.svg")},
      {Picture("piece_assassin.svg"), Picture("portrait_assassin.svg")},
      {Picture("piece_king.svg"), Picture("portrait_king.svg")},
  }};
  return pictures[static_cast<std::size_t>(std::clamp(match, 0, 4))];
}

const Picture kHeroPortrait("portrait_hero.svg");  // Image19
const Picture kHeroPiece("piece_hero.svg");        // Image20

// The window's blue is the board picture's night sky, which runs from its top edge to its
// bottom edge in these colours: the strip the 600-pixel board leaves free on the right and at
// the bottom then reads as part of the picture.
QBrush NightSky() {
  QLinearGradient sky(0, 0, 0, 600);
  sky.setColorAt(0, QColor(0x34, 0x47, 0x9E));
  sky.setColorAt(1, QColor(0x1B, 0x25, 0x60));
  return QBrush(sky);
}

QFont Gothic(double points, bool bold) {
  return platform::GameFont(kGothic(), points, {.bold = bold});
}

}  // namespace

Form1::Form1(GameGlobals& globals, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), globals_(globals) {
  setWindowTitle(QString::fromUtf16(platform::kApplicationTitle));
  se_image_ = {Picture(), kHeroPiece, PicturesOfMatch(1).piece};
  hintimg_ = Picture("hint_disc.svg");
  BuildControls();
}

Form1::~Form1() = default;

void Form1::BuildControls() {
  // A one-pixel frame around a blue client area, as a fixed single border draws it.
  client_ = new QWidget(this);
  client_->setGeometry(1, 1, Px(9075) - 2, Px(9075) - 2);
  client_->setAutoFillBackground(true);
  QPalette blue = client_->palette();
  blue.setBrush(QPalette::Window, NightSky());
  client_->setPalette(blue);
  QWidget* c = client_;

  // Built from the back to the front: each control lies over those made before it.
  image1_ = new BoardImage(c, QRect(0, 0, Px(9000), Px(9000)),
                           [this](float x, float y) { match_.MouseMove(x, y); });
  const QColor dark_green(0, 64, 0);
  new ShapeControl(c, QRect(Px(240), Px(7680), Px(8655), Px(975)),
                   ShapeControl::Kind::RoundedRectangle, dark_green, dark_green, 3);
  new ShapeControl(c, QRect(Px(120), Px(7560), Px(8655), Px(975)),
                   ShapeControl::Kind::RoundedRectangle, Qt::white, dark_green, 3);
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      auto* piece =
          new ImageControl(c, QRect(Px(kColumnLeft[x]), Px(kRowTop[y]), 32, 32), hintimg_, true);
      piece->hide();
      koma_[static_cast<std::size_t>(KomaIndex(x, y))] = piece;
    }
  }
  cursol_ = new CursorImage(
      c, [this](int button) { match_.MouseDown(button); },
      [this](int button) { match_.MouseUp(button); });
  cursol_->hide();

  const QCursor command_pointer = PictureCursor(Picture("command_pointer.svg"), QPoint(5, 1));
  const auto command_label = [&](QRect geometry, const char* text) {
    auto* label = new ClickableLabel(QString::fromUtf8(text), c);
    label->setGeometry(geometry);
    label->setFont(Gothic(12, true));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette yellow = label->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    yellow.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(yellow);
    label->setCursor(command_pointer);
    return label;
  };
  label4_ = command_label(QRect(Px(240), Px(8760), Px(1350), Px(240)), "ウェイト設定");
  label4_->SetCommand([this] {
    Form2 form2(globals_, this);
    form2.exec();
  });
  image3_ = new ImageControl(c, QRect(Px(1440), Px(7800), Px(480), Px(480)),
                             Picture("turn_marker.svg"), true);
  label11_ = new ClickableLabel(QStringLiteral("(C)2026 Team Pikarin"), c);
  label11_->move(Px(5160), Px(8760));
  label11_->setFont(platform::GameFont(QStringLiteral("Arial"), 9.75,
                                       {.bold = true, .charset = platform::FontCharset::Western}));
  {
    QPalette pink = label11_->palette();
    pink.setColor(QPalette::WindowText, QColor(255, 192, 192));
    label11_->setPalette(pink);
  }
  label11_->SetCommand([this] { ToggleAnalysis(); });
  label11_->adjustSize();
  label9_ = MakeLabel(c, QRect(Px(2310), Px(7800), 1, 1),
                      QString::fromUtf8(MatchFlow::kPlayerThinking.data(),
                                        static_cast<int>(MatchFlow::kPlayerThinking.size())),
                      Gothic(24, true), Qt::black, Qt::AlignCenter);
  label9_->adjustSize();
  image7_ = new ImageControl(c, QRect(0, 0, 1, 1), Picture("fight_banner.svg"), true);
  image7_->hide();
  label14_ = command_label(QRect(Px(1725), Px(8760), Px(1260), Px(240)), "ヘルプ参照");
  label14_->SetCommand([this] {
    Form6 form6(this);
    form6.exec();
  });
  label15_ = command_label(QRect(Px(3120), Px(8760), Px(1260), Px(240)), "終了");
  label15_->SetCommand([this] { ConfirmQuit(); });
  new ImageControl(c, QRect(Px(7440), Px(2280), Px(1500), Px(1500)),
                   Picture("count_plate_mould.svg"), true);
  image12_ = new ImageControl(c, QRect(Px(7680), Px(1680), Px(960), Px(960)),
                              PicturesOfMatch(1).portrait, true);
  new ImageControl(c, QRect(Px(120), Px(2280), Px(1500), Px(1500)), Picture("count_plate_hero.svg"),
                   true);
  image11_ = new ImageControl(c, QRect(Px(360), Px(1680), Px(960), Px(960)), kHeroPortrait, true);
  label6_ = MakeLabel(c, QRect(Px(7560), Px(3000), Px(855), Px(375)), QStringLiteral("0"),
                      Gothic(21.75, true), Qt::white, Qt::AlignCenter);
  label5_ = MakeLabel(c, QRect(Px(720), Px(3000), Px(855), Px(375)), QStringLiteral("0"),
                      Gothic(21.75, true), Qt::white, Qt::AlignCenter);
  new ShapeControl(c, QRect(Px(120), Px(1320), Px(2055), Px(375)),
                   ShapeControl::Kind::RoundedRectangle, QColor(255, 255, 192), Qt::black, 1);
  MakeLabel(c, QRect(Px(240), Px(1320), Px(1830), Px(315)), QStringLiteral("ぴかりん"),
            Gothic(15.75, true), Qt::black)
      ->adjustSize();
  new ShapeControl(c, QRect(Px(6720), Px(1320), Px(2055), Px(375)),
                   ShapeControl::Kind::RoundedRectangle, QColor(192, 255, 192), Qt::black, 1);
  label8_ = MakeLabel(c, QRect(Px(6840), Px(1320), Px(1830), Px(375)), QStringLiteral("後手"),
                      Gothic(15.75, true), Qt::black, Qt::AlignCenter);
  // The pass and win pictures wait below the visible area until they are moved into view.
  image23_ = new ImageControl(c, QRect(200, 640, 237, 149), Picture("pass_notice.svg"), true);
  image24_ = new ImageControl(c, QRect(150, 640, 277, 274), Picture("win_picture.svg"), true);

  command7_ = new QPushButton(QStringLiteral("自分の最善手"), c);
  command7_->setGeometry(Px(7680), Px(6840), Px(1215), Px(495));
  command7_->setFocusPolicy(Qt::NoFocus);
  command7_->hide();
  connect(command7_, &QPushButton::clicked, this, [this] { BestMoveCommand(); });

  // The story screen covers all of the above.
  picture1_ = new StoryPictureBox(c);
  label10_ = new ClickableLabel(picture1_);
  label10_->setFont(Gothic(26.25, false));
  // Lines are broken by the game itself, evenly and by the rules of Japanese text.
  label10_->setWordWrap(false);
  label10_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette caption = label10_->palette();
  caption.setColor(QPalette::WindowText, caption.color(QPalette::HighlightedText));
  label10_->setPalette(caption);
  label10_->setText(QString::fromUtf8(Story::kPrologueCaption.data(),
                                      static_cast<int>(Story::kPrologueCaption.size())));
  label10_->SetCommand([this] { story_.Advance(); });
  label16_ = new ClickableLabel(QStringLiteral("."), picture1_);
  label16_->setGeometry(Px(120), Px(120), Px(135), Px(180));
  QPalette dot = label16_->palette();
  dot.setColor(QPalette::WindowText, Qt::black);
  label16_->setPalette(dot);
  label16_->SetCommand([this] {
    Form7 form7(story_, this);
    form7.exec();
  });

  command9_ = new QPushButton(QStringLiteral("X"), c);
  command9_->setGeometry(Px(8640), Px(120), Px(255), Px(255));
  command9_->setFocusPolicy(Qt::NoFocus);
  connect(command9_, &QPushButton::clicked, this, [this] { ConfirmQuit(); });

  timer4_.setInterval(500);
  connect(&timer4_, &QTimer::timeout, this, [this] { story_.CaptionPointerTick(); });
}

void Form1::Load() {
  SetupPrologue();
  globals_.WaitCount = 100000;
  board_.NewBoard();
  opponents_.SoundName = {"", "sd(1).dat", "sd(2).dat"};
  AnalysisShown = kFalse;
  opponents_.OnEvaluationWritten = [this] {
    if (form5_loaded_) form5_->ShowText(opponents_.EvaluationText);
  };
  MTReadFile("spain.mid");
  opponents_.BestMoveMode = kFalse;
  timer4_.start();
}

void Form1::SetupPrologue() {
  SetStandardWindowSize();
  picture1_->setGeometry(0, 0, 645, 645);
  PlaceCaption();
  ShowStoryPicture(2);
  picture1_->show();
  // Centred on the screen it opens on.
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

bool Form1::ConfirmQuit() {
  platform::Yield();
  platform::Beep();
  if (platform::AskYesNo(QStringLiteral("終了しますか?"))) {
    platform::EndProgram();
    return false;
  }
  return true;
}

void Form1::ToggleAnalysis() {
  if (AnalysisShown == kFalse) {
    AnalysisShown = kTrue;
    if (!form5_) form5_ = std::make_unique<Form5>([this] { UnloadEvaluationWindow(); });
    form5_loaded_ = true;
    form5_->ShowText(opponents_.EvaluationText);
    form5_->show();
    command7_->show();
  } else {
    AnalysisShown = kFalse;
    UnloadEvaluationWindow();
    command7_->hide();
  }
}

void Form1::UnloadEvaluationWindow() {
  // Unloading discards the text. The window itself is kept, hidden, for the next time: that
  // shows exactly what a freshly loaded one would, an empty text.
  opponents_.EvaluationText.clear();
  form5_loaded_ = false;
  if (form5_) {
    form5_->ShowText({});
    form5_->hide();
  }
}

void Form1::BestMoveCommand() {
  // Not while a turn or another best-move command runs: the search rescans the candidate lists
  // a computer move is about to read, and a board click during its yields must not start a
  // turn whose opponent would only rate its moves.
  if (board_.Busy != kFalse) return;
  board_.Busy = kTrue;
  opponents_.BestMoveMode = kTrue;
  board_.ScanMoves(board_.Turn);
  opponents_.CpuMove4(board_.Turn);
  opponents_.BestMoveMode = kFalse;
  board_.Busy = kFalse;
}

void Form1::closeEvent(QCloseEvent* event) {
  if (ConfirmQuit()) event->ignore();
}

void Form1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

QWidget* Form1::board_image() const {
  return image1_;
}
QWidget* Form1::cursor_image() const {
  return cursol_;
}
QWidget* Form1::story_screen() const {
  return picture1_;
}

// --- the board ---

void Form1::SetPiecePicture(int koma, PiecePicture picture) {
  const Picture& shown = picture == PiecePicture::Hint      ? hintimg_
                         : picture == PiecePicture::Colour1 ? se_image_[1]
                                                            : se_image_[2];
  koma_[static_cast<std::size_t>(koma)]->SetPicture(shown);
}

void Form1::SetPieceVisible(int koma, bool visible) {
  koma_[static_cast<std::size_t>(koma)]->setVisible(visible);
}

void Form1::SetPieceWidth(int koma, int pixels) {
  ImageControl* piece = koma_[static_cast<std::size_t>(koma)];
  piece->resize(pixels, piece->height());
}

void Form1::SetPieceHeight(int koma, int pixels) {
  ImageControl* piece = koma_[static_cast<std::size_t>(koma)];
  piece->resize(piece->width(), pixels);
}

void Form1::SetScoreCaption(int colour, std::string_view text) {
  score_label(colour)->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void Form1::SetEnemyNamePlate(std::string_view name) {
  label8_->setText(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
}

void Form1::AnimationFrame() {
  platform::AnimationFrameYield();
}
void Form1::Yield() {
  platform::Yield();
}

// --- the match ---

void Form1::ShowTurn(Int colour, std::string_view caption) {
  image3_->SetPicture(se_image_[colour == 1 ? 1 : 2]);
  label9_->setText(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
  label9_->adjustSize();
}

void Form1::ShowCursorAt(int left, int top) {
  cursol_->move(left, top);
  cursol_->show();
}

void Form1::HideCursor() {
  cursol_->hide();
}

void Form1::SetPassPictureVisible(bool visible) {
  image23_->setVisible(visible);
}
void Form1::MovePassPicture(int top, int left) {
  image23_->move(left, top);
}
void Form1::SetWinPictureVisible(bool visible) {
  image24_->setVisible(visible);
}
void Form1::SetWinPictureTop(int top) {
  image24_->move(image24_->x(), top);
}
void Form1::SetWinPictureLeft(int left) {
  image24_->move(left, image24_->y());
}

void Form1::ShowGameOver() {
  Form4 game_over(this);
  game_over.move(geometry().center() - QPoint(game_over.width() / 2, game_over.height() / 2));
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
    const QRect area = screen->availableGeometry();
    game_over.move(area.center() - QPoint(game_over.width() / 2, game_over.height() / 2));
  }
  game_over.exec();
}

void Form1::RunStoryAction() {
  story_.Advance();
}

// --- the story ---

void Form1::ShowStoryPicture(int holder) {
  const auto& pictures = StoryPictures();
  if (const auto it = pictures.find(holder); it != pictures.end()) {
    story_picture_ = holder;
    picture1_->SetPicture(it->second);
  }
}

void Form1::SetCaption(std::string_view caption) {
  const QFontMetrics metrics = label10_->fontMetrics();
  label10_->setText(BreakCaptionIntoLines(
      QString::fromUtf8(caption.data(), static_cast<int>(caption.size())),
      [&metrics](const QString& line) { return metrics.horizontalAdvance(line); }, Px(8175)));
  PlaceCaption();
}

void Form1::PlaceCaption() {
  // The longest captions wrap to three lines, which the 81-pixel design height would cut off:
  // such a caption's box grows to hold them and moves up until it ends at the window's bottom
  // edge, still below the 483-pixel pictures. The box is all that takes clicks.
  const int width = Px(8175);
  const int height = std::max(Px(1215), label10_->heightForWidth(width));
  const int top = std::min(Px(7440), client_->height() - height);
  label10_->setGeometry(Px(360), top, width, height);
}

void Form1::SetCaptionVisible(bool visible) {
  label10_->setVisible(visible);
}
void Form1::SetStoryScreenVisible(bool visible) {
  picture1_->setVisible(visible);
}
void Form1::SetStandardWindowSize() {
  setFixedSize(Px(9075), Px(9075));
}

void Form1::CopyMatchPictures(int match) {
  image11_->SetPicture(kHeroPortrait);
  se_image_[1] = kHeroPiece;
  se_image_[2] = PicturesOfMatch(match).piece;
  image12_->SetPicture(PicturesOfMatch(match).portrait);
}

void Form1::PlaceFightPicture(int top, int left, int width, int height) {
  image7_->setGeometry(left, top, width, height);
}

void Form1::SetFightPictureVisible(bool visible) {
  image7_->setVisible(visible);
  if (visible) image7_->raise();
}

void Form1::SetCaptionPointer(int phase) {
  // Both pictures point from the same spot, on the bar, so the triangle bobs 9 pixels up and
  // down against the mouse position.
  const QPoint bar(16, 25);
  static const QCursor pointers[2] = {PictureCursor(Picture("caption_pointer_1.svg"), bar),
                                      PictureCursor(Picture("caption_pointer_2.svg"), bar)};
  label10_->setCursor(pointers[phase == 0 ? 0 : 1]);
}

}  // namespace pikarin
