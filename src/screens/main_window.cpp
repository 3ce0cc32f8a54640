#include "screens/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <optional>

#include "access/accessibility.h"
#include "access/held_key_repeats.h"
#include "access/voice.h"
#include "input/key_table.h"
#include "platform/event_loop.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "screens/about_window.h"
#include "screens/caption_lines.h"
#include "screens/game_over_window.h"
#include "screens/main_window_controls.h"
#include "screens/main_window_displays.h"
#include "screens/stage_select_window.h"
#include "screens/wait_window.h"

namespace pikarin {

namespace {

// Left edges of the piece images by column and top edges by row, in twips: the steps are
// uneven (600 and 720), as the board was laid out.
constexpr int kColumnLeft[9] = {0, 1920, 2520, 3240, 3960, 4560, 5280, 6000, 6720};
constexpr int kRowTop[9] = {0, 1920, 2520, 3240, 3960, 4680, 5280, 6000, 6720};

// The square under a point of the board picture, or nullopt off the squares. The squares are
// 690 twips apart from 1740 twips on, across and down, as the pointer has always been read.
std::optional<Square> SquareAt(QPointF at) {
  const auto line = [](double pixels) {
    const auto twips = static_cast<float>(pixels * 15.0);
    return std::floor((static_cast<double>(twips) - 1740.0) / 690.0) + 1.0;
  };
  const double x = line(at.x());
  const double y = line(at.y());
  if (x < 1 || x > 8 || y < 1 || y > 8) return std::nullopt;
  return Square{static_cast<Int>(x), static_cast<Int>(y)};
}

// Each story picture: its file, and what it shows, for screen readers.
struct StoryPictureFile {
  Picture picture;
  const char16_t* description;
};
const std::map<StoryPicture, StoryPictureFile>& StoryPictures() {
  using enum StoryPicture;
  static const std::map<StoryPicture, StoryPictureFile> pictures = {
      {CastleNight,
       {Picture("story_castle_night.svg"),
        u"夜の岩山にそびえるカビ大王の城。カビの胞子が舞っている"}},
      {CastleLightning, {Picture("story_castle_lightning.svg"), u"稲妻に照らされたカビ大王の城"}},
      {HeroDawnHill,
       {Picture("story_hero_dawn_hill.svg"), u"夜明けの丘に立つ、赤いマントの小さな後ろ姿"}},
      {HeroName, {Picture("story_hero_name.svg"), u"マントをなびかせ、こちらを向くぴかりん"}},
      {HeroBeatenMoulds,
       {Picture("story_hero_beaten_moulds.svg"),
        u"倒したカビたちの上に立つぴかりん。地平線にシルクハットのカビ男爵の影"}},
      {BaronLooming, {Picture("story_baron_looming.svg"), u"ぴかりんの前に立ちはだかる黒い影"}},
      {VictoryOverBaron,
       {Picture("story_victory_over_baron.svg"), u"勝ったぴかりんと、転がっていく男爵の帽子"}},
      {KingSendsAssassin,
       {Picture("story_king_sends_assassin.svg"), u"玉座のカビ大王が影のような刺客を送り出す"}},
      {KingGrinning, {Picture("story_king_grinning.svg"), u"にやりと笑うカビ大王"}},
      {KingKnowing, {Picture("story_king_knowing.svg"), u"半分影に沈んだ、意味ありげなカビ大王"}},
      {BrotherWounded,
       {Picture("story_brother_wounded.svg"),
        u"傷ついて横たわる兄が、ひざまずくぴかりんに地平線のカビ大王の城を指さす"}},
      {BrotherRain, {Picture("story_brother_rain.svg"), u"目を閉じた兄と、雨の中のぴかりん"}},
      {BrotherRainLightning,
       {Picture("story_brother_rain_lightning.svg"), u"稲妻に照らされた雨の中の二人"}},
      {GraveGreySky,
       {Picture("story_grave_grey_sky.svg"), u"灰色の空の下、小さな墓を去るぴかりん"}},
      {WorldSaved,
       {Picture("story_world_saved.svg"), u"緑のよみがえった世界。遠くでカビ大王の城が崩れていく"}},
      {HeroSunset, {Picture("story_hero_sunset.svg"), u"夕日に向かって歩いていくぴかりん"}},
  };
  return pictures;
}

// Each match's opponent piece and portrait.
struct MatchPictures {
  Picture piece;
  Picture portrait;
  const char16_t* portrait_name = u"";
};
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

const Picture kHeroPortrait("portrait_hero.svg");

// The name a wait window choice reads as, for the wait it sets.
QString WaitName(std::int32_t wait_count) {
  return wait_count == WaitWindow::kFast     ? QStringLiteral("速")
         : wait_count == WaitWindow::kNormal ? QStringLiteral("普")
                                             : QStringLiteral("遅");
}
const Picture kHeroPiece("piece_hero.svg");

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

std::string StoryPictureDescription(StoryPicture picture) {
  const auto& pictures = StoryPictures();
  const auto it = pictures.find(picture);
  return it == pictures.end() ? std::string()
                              : QString::fromUtf16(it->second.description).toStdString();
}

MainWindow::MainWindow(Desktop desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      desktop_(desktop),
      board_display_(std::make_unique<BoardDisplay>(*this)),
      match_display_(std::make_unique<MatchDisplay>(*this)),
      story_display_(std::make_unique<StoryDisplay>(*this)) {
  setWindowTitle(QString::fromUtf16(platform::kApplicationTitle));
  piece_pictures_ = {Picture(), kHeroPiece, PicturesOfMatch(1).piece};
  hint_disc_ = Picture("hint_disc.svg");
  BuildControls();
  DescribeForScreenReaders();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
  // A one-pixel frame around a blue client area, as a fixed single border draws it.
  client_ = new QWidget(this);
  client_->setGeometry(1, 1, Px(9075) - 2, Px(9075) - 2);
  client_->setAutoFillBackground(true);
  QPalette blue = client_->palette();
  blue.setBrush(QPalette::Window, NightSky());
  client_->setPalette(blue);
  QWidget* c = client_;
  voice_ = new Voice(this);

  // Built from the back to the front: each control lies over those made before it.
  board_image_ = new BoardImage(c, QRect(0, 0, Px(9000), Px(9000)),
                                [this](QPointF at) { game_->PointAt(SquareAt(at)); });
  const QColor dark_green(0, 64, 0);
  new ShapeControl(c, QRect(Px(240), Px(7680), Px(8655), Px(975)),
                   ShapeControl::Kind::RoundedRectangle, dark_green, dark_green, 3);
  new ShapeControl(c, QRect(Px(120), Px(7560), Px(8655), Px(975)),
                   ShapeControl::Kind::RoundedRectangle, Qt::white, dark_green, 3);
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      auto* piece =
          new ImageControl(c, QRect(Px(kColumnLeft[x]), Px(kRowTop[y]), 32, 32), hint_disc_, true);
      piece->hide();
      piece_images_[static_cast<std::size_t>(PieceIndex(x, y))] = piece;
    }
  }
  cursor_ = new CursorImage(
      c,
      [this](int button) {
        if (button == 1) game_->ClickCursor();
        if (button == 2) game_->HoldHint();
      },
      [this](int button) {
        if (button == 2) game_->ReleaseHint();
      });
  cursor_->hide();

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
  wait_command_ = command_label(QRect(Px(240), Px(8760), Px(1350), Px(240)), "ウェイト設定");
  wait_command_->SetCommand([this] { OpenWaitWindow(); });
  turn_picture_ = new ImageControl(c, QRect(Px(1440), Px(7800), Px(480), Px(480)),
                                   Picture("turn_marker.svg"), true);
  rights_notice_ = new ClickableLabel(QStringLiteral("(C)2026 Team Pikarin"), c);
  rights_notice_->move(Px(5160), Px(8760));
  rights_notice_->setFont(platform::GameFont(
      QStringLiteral("Arial"), 9.75, {.bold = true, .charset = platform::FontCharset::Western}));
  {
    QPalette pink = rights_notice_->palette();
    pink.setColor(QPalette::WindowText, QColor(255, 192, 192));
    rights_notice_->setPalette(pink);
  }
  rights_notice_->SetCommand([this] { ToggleAnalysis(); });
  rights_notice_->adjustSize();
  turn_line_ = MakeLabel(c, QRect(Px(2310), Px(7800), 1, 1),
                         QString::fromUtf8(MatchFlow::kPlayerThinking.data(),
                                           static_cast<int>(MatchFlow::kPlayerThinking.size())),
                         Gothic(24, true), Qt::black, Qt::AlignCenter);
  turn_line_->adjustSize();
  fight_picture_ = new ImageControl(c, QRect(0, 0, 1, 1), Picture("fight_banner.svg"), true);
  fight_picture_->hide();
  help_command_ = command_label(QRect(Px(1725), Px(8760), Px(1260), Px(240)), "ヘルプ参照");
  help_command_->SetCommand([this] { OpenAboutWindow(); });
  quit_command_ = command_label(QRect(Px(3120), Px(8760), Px(1260), Px(240)), "終了");
  quit_command_->SetCommand([this] { ConfirmQuit(); });
  new ImageControl(c, QRect(Px(7440), Px(2280), Px(1500), Px(1500)),
                   Picture("count_plate_mould.svg"), true);
  opponent_portrait_ = new ImageControl(c, QRect(Px(7680), Px(1680), Px(960), Px(960)),
                                        PicturesOfMatch(1).portrait, true);
  new ImageControl(c, QRect(Px(120), Px(2280), Px(1500), Px(1500)), Picture("count_plate_hero.svg"),
                   true);
  hero_portrait_ =
      new ImageControl(c, QRect(Px(360), Px(1680), Px(960), Px(960)), kHeroPortrait, true);
  opponent_count_ = MakeLabel(c, QRect(Px(7560), Px(3000), Px(855), Px(375)), QStringLiteral("0"),
                              Gothic(21.75, true), Qt::white, Qt::AlignCenter);
  hero_count_ = MakeLabel(c, QRect(Px(720), Px(3000), Px(855), Px(375)), QStringLiteral("0"),
                          Gothic(21.75, true), Qt::white, Qt::AlignCenter);
  new ShapeControl(c, QRect(Px(120), Px(1320), Px(2055), Px(375)),
                   ShapeControl::Kind::RoundedRectangle, QColor(255, 255, 192), Qt::black, 1);
  MakeLabel(c, QRect(Px(240), Px(1320), Px(1830), Px(315)), QStringLiteral("ぴかりん"),
            Gothic(15.75, true), Qt::black)
      ->adjustSize();
  new ShapeControl(c, QRect(Px(6720), Px(1320), Px(2055), Px(375)),
                   ShapeControl::Kind::RoundedRectangle, QColor(192, 255, 192), Qt::black, 1);
  opponent_name_ =
      MakeLabel(c, QRect(Px(6840), Px(1320), Px(1830), Px(375)), QStringLiteral("後手"),
                Gothic(15.75, true), Qt::black, Qt::AlignCenter);
  // The pass and win pictures wait below the visible area until they are moved into view.
  pass_picture_ = new ImageControl(c, QRect(200, 640, 237, 149), Picture("pass_notice.svg"), true);
  win_picture_ = new ImageControl(c, QRect(150, 640, 277, 274), Picture("win_picture.svg"), true);

  best_move_button_ = new QPushButton(QStringLiteral("自分の最善手"), c);
  best_move_button_->setGeometry(Px(7680), Px(6840), Px(1215), Px(495));
  best_move_button_->setFocusPolicy(Qt::NoFocus);
  best_move_button_->hide();
  connect(best_move_button_, &QPushButton::clicked, this, [this] { game_->RateOwnMoves(); });

  // The story screen covers all of the above.
  story_screen_ = new StoryPictureBox(c);
  caption_ = new ClickableLabel(story_screen_);
  caption_->setFont(Gothic(26.25, false));
  // Lines are broken by the game itself, evenly and by the rules of Japanese text.
  caption_->setWordWrap(false);
  caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette caption = caption_->palette();
  caption.setColor(QPalette::WindowText, caption.color(QPalette::HighlightedText));
  caption_->setPalette(caption);
  caption_->setText(QString::fromUtf8(Story::kPrologueCaption.data(),
                                      static_cast<int>(Story::kPrologueCaption.size())));
  caption_->setAccessibleName(caption_->text());
  caption_->SetCommand([this] { game_->AdvanceStory(); });
  stage_dot_ = new ClickableLabel(QStringLiteral("."), story_screen_);
  stage_dot_->setGeometry(Px(120), Px(120), Px(135), Px(180));
  QPalette dot = stage_dot_->palette();
  dot.setColor(QPalette::WindowText, Qt::black);
  stage_dot_->setPalette(dot);
  stage_dot_->SetCommand([this] {
    StageSelectWindow stage_select(*game_, desktop_.dialogs, this);
    stage_select.exec();
  });

  quit_button_ = new QPushButton(QStringLiteral("X"), c);
  quit_button_->setGeometry(Px(8640), Px(120), Px(255), Px(255));
  quit_button_->setFocusPolicy(Qt::NoFocus);
  connect(quit_button_, &QPushButton::clicked, this, [this] { ConfirmQuit(); });

  // Both pointer pictures point from the same spot, on the bar, so the triangle bobs 9 pixels
  // up and down against the mouse position.
  const QPoint bar(16, 25);
  caption_pointers_ = {PictureCursor(Picture("caption_pointer_1.svg"), bar),
                       PictureCursor(Picture("caption_pointer_2.svg"), bar)};
  caption_pointer_timer_.setInterval(500);
  connect(&caption_pointer_timer_, &QTimer::timeout, this, [this] { game_->TickCaptionPointer(); });
}

GameScreens MainWindow::screens() {
  return {*board_display_, *match_display_, *story_display_};
}

void MainWindow::Load(Game& game) {
  game_ = &game;
  // Keys go to the window itself: none of its controls takes the keyboard.
  setFocusPolicy(Qt::StrongFocus);
  setFocus(Qt::OtherFocusReason);
  SetupPrologue();
  game.Load();
  analysis_shown_ = false;
  game.evaluation().on_written = [this] {
    if (evaluation_window_loaded_) evaluation_window_->ShowText(game_->evaluation().text());
  };
  caption_pointer_timer_.start();
  game.report().Listen([this](const GameEvent& event) { TellOf(event); });
  // A screen reader hears the prologue once the window is the active one.
  story_words_ = QString::fromStdString(narration::WordsFor(
      StoryTold{std::string(Story::kPrologueCaption), Story::kProloguePicture}, Listener()));
  return_screen_reader_ = true;
}

void MainWindow::SetupPrologue() {
  SetStandardWindowSize();
  story_screen_->setGeometry(0, 0, 645, 645);
  PlaceCaption();
  ShowStoryPicture(Story::kProloguePicture);
  story_screen_->show();
  // Centred on the screen it opens on.
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

bool MainWindow::ConfirmQuit(bool from_keys) {
  desktop_.host.Yield();
  desktop_.dialogs.Beep();
  if (desktop_.dialogs.Ask(QStringLiteral("終了しますか?"), {},
                           from_keys ? platform::FirstAnswer::No : platform::FirstAnswer::Yes)) {
    desktop_.host.EndProgram();
    return false;
  }
  return true;
}

void MainWindow::ToggleAnalysis() {
  if (!analysis_shown_) {
    analysis_shown_ = true;
    if (!evaluation_window_)
      evaluation_window_ = std::make_unique<EvaluationWindow>([this] { UnloadEvaluationWindow(); });
    evaluation_window_loaded_ = true;
    evaluation_window_->ShowText(game_->evaluation().text());
    evaluation_window_->show();
    best_move_button_->show();
  } else {
    analysis_shown_ = false;
    UnloadEvaluationWindow();
    best_move_button_->hide();
  }
}

void MainWindow::UnloadEvaluationWindow() {
  // Unloading discards the text. The window itself is kept, hidden, for the next time: that
  // shows exactly what a freshly loaded one would, an empty text.
  game_->evaluation().Clear();
  evaluation_window_loaded_ = false;
  if (evaluation_window_) {
    evaluation_window_->ShowText({});
    evaluation_window_->hide();
  }
}

void MainWindow::OpenWaitWindow(bool from_keys) {
  side_to_move_when_left_ = game_->ToMove();
  WaitWindow wait_window(*game_, this);
  if (from_keys) wait_window.FocusCurrentChoiceAfterOpening();
  wait_window.exec();
  // It closes only on a choice, which the player hears as the window goes.
  ReturnScreenReaderFocus(QStringLiteral("ウェイト ") + WaitName(game_->WaitCount()));
}

void MainWindow::OpenAboutWindow(bool from_keys) {
  side_to_move_when_left_ = game_->ToMove();
  AboutWindow about_window(desktop_.dialogs, this);
  if (from_keys) about_window.FocusFirstLineAfterOpening();
  about_window.exec();
  ReturnScreenReaderFocus();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (const auto command = input::CommandOfKeyEvent(*event); command && TakeCommand(*command)) {
    return;
  }
  // The keys the game does not take are dropped here.
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  if (const auto command = input::CommandOfKeyEvent(*event); command && TakeCommand(*command)) {
    return;
  }
  QWidget::keyReleaseEvent(event);
}

bool MainWindow::TakeCommand(input::CommandEvent event) {
  if (event.ends()) {
    // Letting go of the hint hides it; nothing else acts on a release.
    if (event.command != input::Command::Hint || story_screen_->isVisible()) return false;
    hint_key_down_ = false;
    hint_released_.start();
    game_->ReleaseHint();
    HintKeyLetGo();
    return true;
  }
  if (event.command == input::Command::Cancel) {
    side_to_move_when_left_ = game_->ToMove();
    if (ConfirmQuit(true)) ReturnScreenReaderFocus();
  } else if (story_screen_->isVisible()) {
    StoryCommand(event);
  } else if (!event.repeats() || event.command != input::Command::Hint) {
    MatchCommand(event);
  } else {
    hint_key_repeated_ = true;
  }
  return true;
}

void MainWindow::StoryCommand(input::CommandEvent event) {
  // As a click on the caption.
  if (event.command == input::Command::Confirm || event.command == input::Command::Right) {
    game_->AdvanceStory();
  }
}

void MainWindow::MatchCommand(input::CommandEvent event) {
  Game& game = *game_;
  switch (event.command) {
    case input::Command::Left:
      game.MoveCursorBy(-1, 0);
      break;
    case input::Command::Right:
      game.MoveCursorBy(1, 0);
      break;
    case input::Command::Up:
      game.MoveCursorBy(0, -1);
      break;
    case input::Command::Down:
      game.MoveCursorBy(0, 1);
      break;
    case input::Command::Home:
      game.MoveCursorTo({1, 1});
      break;
    case input::Command::Confirm:
      // As a left click on the cursor.
      game.ClickCursor();
      break;
    case input::Command::Hint:
      HoldHintFromKeys();  // while the key or button is held
      break;
    case input::Command::ReadBoard:
      SayBoard();
      break;
    case input::Command::ReadStanding:
      SayStanding();
      break;
    case input::Command::WaitWindow:
      // From the keys or a pad: the window opens with the keyboard on the current setting.
      OpenWaitWindow(true);
      break;
    case input::Command::AboutWindow:
      OpenAboutWindow(true);
      break;
    default:
      break;
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && return_screen_reader_) {
    ReturnScreenReaderFocusSoon();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (ConfirmQuit()) event->ignore();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

QWidget* MainWindow::board_image() const {
  return board_image_;
}
QWidget* MainWindow::cursor() const {
  return cursor_;
}
QWidget* MainWindow::story_screen() const {
  return story_screen_;
}

void MainWindow::ShowStoryPicture(StoryPicture picture) {
  const auto& pictures = StoryPictures();
  if (const auto it = pictures.find(picture); it != pictures.end()) {
    shown_story_picture_ = picture;
    story_screen_->SetPicture(it->second.picture);
    story_screen_->setAccessibleDescription(QString::fromUtf16(it->second.description));
  }
}

void MainWindow::SetCaption(std::string_view caption) {
  const QString text = QString::fromUtf8(caption.data(), static_cast<int>(caption.size()));
  const QFontMetrics metrics = caption_->fontMetrics();
  // The story's names stay whole on one line.
  static const QStringList names = [] {
    QStringList list;
    for (const std::string_view name : StoryNames()) {
      list.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    return list;
  }();
  caption_->setText(BreakCaptionIntoLines(
      text, [&metrics](const QString& line) { return metrics.horizontalAdvance(line); }, Px(8175),
      names));
  // Screen readers get the caption as one line (they hear it from the game's report).
  caption_->setAccessibleName(text);
  PlaceCaption();
}

void MainWindow::PlaceCaption() {
  // The longest captions wrap to three lines, which the caption's usual 81 pixels would cut off:
  // such a caption's box grows to hold them and moves up until it ends at the window's bottom
  // edge, still below the 483-pixel pictures. The box is all that takes clicks.
  const int width = Px(8175);
  const int height = std::max(Px(1215), caption_->heightForWidth(width));
  const int top = std::min(Px(7440), client_->height() - height);
  caption_->setGeometry(Px(360), top, width, height);
}

void MainWindow::ShowMatchPictures(int match) {
  hero_portrait_->SetPicture(kHeroPortrait);
  piece_pictures_[1] = kHeroPiece;
  piece_pictures_[2] = PicturesOfMatch(match).piece;
  opponent_portrait_->SetPicture(PicturesOfMatch(match).portrait);
  opponent_portrait_->setAccessibleName(QString::fromUtf16(PicturesOfMatch(match).portrait_name));
}

void MainWindow::SetStandardWindowSize() {
  setFixedSize(Px(9075), Px(9075));
}

void MainWindow::SetCaptionPointer(int phase) {
  caption_->setCursor(caption_pointers_[phase == 0 ? 0 : 1]);
}

void MainWindow::DescribeForScreenReaders() {
  InstallAccessibility();
  KeepHintKeyFromScreenReaders();
  SetAccessibleRole(this, QAccessible::Window);
  setAccessibleName(QString::fromUtf16(platform::kApplicationTitle));
  // The board reads as a table of its squares, which the pieces and the cursor only draw.
  board_image_->square_name = [this](int x, int y) {
    const Square square{static_cast<Int>(x), static_cast<Int>(y)};
    return QString::fromStdString(
        narration::SquareWords(square, HoldsOf(game_->Position()[square]), game_->OpponentName()));
  };
  board_image_->cursor_square = [this]() -> std::optional<QPoint> {
    if (!cursor_->isVisible()) return std::nullopt;
    const std::optional<Square> square = game_->Cursor();
    if (!square) return std::nullopt;
    return QPoint(square->x, square->y);
  };
  for (auto* piece : piece_images_) MarkDecorative(piece);
  MarkDecorative(cursor_);
  for (auto* shape : OfKind<ShapeControl>(client_)) MarkDecorative(shape);
  for (auto* image : OfKind<ImageControl>(client_)) {
    if (image->picture().file().rfind("count_plate", 0) == 0) MarkDecorative(image);
  }
  MarkDecorative(stage_dot_);  // the hidden stage select stays hidden

  SetAccessibleRole(turn_picture_, QAccessible::Graphic);
  turn_picture_->setAccessibleName(QStringLiteral("手番の石"));
  SetAccessibleRole(hero_portrait_, QAccessible::Graphic);
  hero_portrait_->setAccessibleName(QStringLiteral("ぴかりんの顔"));
  SetAccessibleRole(opponent_portrait_, QAccessible::Graphic);
  opponent_portrait_->setAccessibleName(QString::fromUtf16(PicturesOfMatch(1).portrait_name));
  SetAccessibleRole(pass_picture_, QAccessible::Graphic);
  pass_picture_->setAccessibleName(QStringLiteral("ぱす"));
  SetAccessibleRole(win_picture_, QAccessible::Graphic);
  win_picture_->setAccessibleName(QStringLiteral("か～ち～"));
  win_picture_->setAccessibleDescription(QStringLiteral("マントのぴかりんの勝ち"));
  SetAccessibleRole(fight_picture_, QAccessible::Graphic);
  fight_picture_->setAccessibleName(QStringLiteral("たいせん開始"));
  hero_count_->setAccessibleDescription(QStringLiteral("ぴかりんの石の数"));
  opponent_count_->setAccessibleDescription(QStringLiteral("相手の石の数"));
  for (ClickableLabel* command : {wait_command_, help_command_, quit_command_}) {
    SetAccessibleRole(command, QAccessible::Button);
  }
  quit_button_->setAccessibleName(QStringLiteral("終了"));
  // The labels of the match read as text, and as hidden while the story screen lies over them.
  for (QLabel* label : client_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (!IsDescribed(label)) SetAccessibleRole(label, QAccessible::StaticText);
  }
  SetAccessibleRole(story_screen_, QAccessible::Graphic);
  story_screen_->setAccessibleName(QStringLiteral("おはなし"));
}

}  // namespace pikarin
