#include "screens/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "access/accessibility.h"
#include "access/hint_key_filter.h"
#include "input/key_table.h"
#include "platform/message_box.h"
#include "screens/about_window.h"
#include "screens/game_over_window.h"
#include "screens/stage_select_window.h"
#include "screens/wait_window.h"

namespace pikarin {

namespace {

// The window's size, its one-pixel frame included, and its close box, in twips.
constexpr int kWindowSide = 9075;
constexpr QRect kCloseBox = TwipRect(8640, 120, 255, 255);

// The window's blue is the board picture's night sky, which runs from its top edge to its
// bottom edge in these colours: the strip the 600-pixel board leaves free on the right and at
// the bottom then reads as part of the picture.
QBrush NightSky() {
  QLinearGradient sky(0, 0, 0, 600);
  sky.setColorAt(0, QColor(0x34, 0x47, 0x9E));
  sky.setColorAt(1, QColor(0x1B, 0x25, 0x60));
  return QBrush(sky);
}

}  // namespace

MainWindow::MainWindow(Desktop desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), desktop_(desktop) {
  setWindowTitle(QString::fromUtf16(platform::kApplicationTitle));
  BuildClientArea();
  DescribeForScreenReaders();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildClientArea() {
  // A one-pixel frame around a blue client area, as a fixed single border draws it.
  client_ = new QWidget(this);
  client_->setGeometry(1, 1, Px(kWindowSide) - 2, Px(kWindowSide) - 2);
  client_->setAutoFillBackground(true);
  QPalette blue = client_->palette();
  blue.setBrush(QPalette::Window, NightSky());
  client_->setPalette(blue);
  spoken_ = std::make_unique<SpokenGame>(*this, [this] { return story_panel_->shown(); });

  // From the back to the front: the board, the commands under it, the story screen over both,
  // and the close box over everything.
  board_panel_ = std::make_unique<BoardPanel>(
      client_,
      BoardPanel::PlayerInput{
          .pointer_moved = [this](QPointF at) { game_->PointAt(BoardPanel::SquareAt(at)); },
          .cursor_pressed =
              [this](Qt::MouseButton button) {
                if (button == Qt::LeftButton) game_->ClickCursor();
                if (button == Qt::RightButton) game_->HoldHint();
              },
          .cursor_released =
              [this](Qt::MouseButton button) {
                if (button == Qt::RightButton) game_->ReleaseHint();
              },
      },
      [this] { ShowGameOver(); });
  command_row_ =
      std::make_unique<CommandRow>(client_, CommandRow::Commands{
                                                .open_wait_window = [this] { OpenWaitWindow(); },
                                                .open_about_window = [this] { OpenAboutWindow(); },
                                                .quit = [this] { ConfirmQuit(); },
                                                .toggle_analysis = [this] { ToggleAnalysis(); },
                                                .rate_own_moves = [this] { game_->RateOwnMoves(); },
                                            });
  story_panel_ = std::make_unique<StoryPanel>(
      client_, *board_panel_, [this] { SetStandardWindowSize(); },
      StoryPanel::PlayerInput{
          .caption_clicked = [this] { game_->AdvanceStory(); },
          .stage_dot_clicked = [this] { OpenStageSelect(); },
          .pointer_tick = [this] { game_->TickCaptionPointer(); },
      });

  quit_button_ = new QPushButton(QStringLiteral("X"), client_);
  quit_button_->setGeometry(kCloseBox);
  quit_button_->setFocusPolicy(Qt::NoFocus);
  connect(quit_button_, &QPushButton::clicked, this, [this] { ConfirmQuit(); });
}

GameScreens MainWindow::screens() {
  return {*board_panel_, *board_panel_, *story_panel_};
}

void MainWindow::Load(Game& game) {
  game_ = &game;
  // Keys go to the window itself: none of its controls takes the keyboard.
  setFocusPolicy(Qt::StrongFocus);
  setFocus(Qt::OtherFocusReason);
  SetStandardWindowSize();
  story_panel_->ShowPrologue();
  CentreOnScreen();
  game.Load();
  analysis_shown_ = false;
  game.evaluation().on_written = [this] {
    if (evaluation_window_loaded_) evaluation_window_->ShowText(game_->evaluation().text());
  };
  spoken_->Follow(game);
}

void MainWindow::CentreOnScreen() {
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
    command_row_->ShowBestMoveButton(true);
  } else {
    analysis_shown_ = false;
    UnloadEvaluationWindow();
    command_row_->ShowBestMoveButton(false);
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
  spoken_->PlayerLeaves();
  WaitWindow wait_window(*game_, this);
  if (from_keys) wait_window.FocusCurrentChoiceAfterOpening();
  wait_window.exec();
  // It closes only on a choice, which the player hears as the window goes.
  const std::string_view wait = WaitSettingName(game_->Wait());
  spoken_->ReturnScreenReaderFocus(QStringLiteral("ウェイト ") +
                                   QString::fromUtf8(wait.data(), static_cast<int>(wait.size())));
}

void MainWindow::OpenAboutWindow(bool from_keys) {
  spoken_->PlayerLeaves();
  AboutWindow about_window(desktop_.dialogs, this);
  if (from_keys) about_window.FocusFirstLineAfterOpening();
  about_window.exec();
  spoken_->ReturnScreenReaderFocus();
}

void MainWindow::OpenStageSelect() {
  StageSelectWindow stage_select(*game_, desktop_.dialogs, this);
  stage_select.exec();
}

void MainWindow::ShowGameOver() {
  // The game-over window is where the reader is now: it says what the board's voice still had
  // to say, and the result.
  QString words = spoken_->TakeWaitingWords();
  words += (words.isEmpty() ? QString() : QStringLiteral("。")) +
           QString::fromStdString(narration::ResultWords(game_->Counts(), game_->OpponentName()));
  GameOverWindow game_over(desktop_, this, words);
  // Centred on the screen (over the main window if there is no screen to ask).
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : geometry();
  game_over.move(area.center() - QPoint(game_over.width() / 2, game_over.height() / 2));
  game_over.exec();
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
    if (event.command != input::Command::Hint || story_panel_->shown()) return false;
    game_->ReleaseHint();
    spoken_->HintKeyLetGo();
    return true;
  }
  if (event.command == input::Command::Cancel) {
    spoken_->PlayerLeaves();
    if (ConfirmQuit(true)) spoken_->ReturnScreenReaderFocus();
  } else if (story_panel_->shown()) {
    StoryCommand(event);
  } else if (!event.repeats() || event.command != input::Command::Hint) {
    MatchCommand(event);
  } else {
    spoken_->HintKeyRepeated();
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
      spoken_->HoldHintFromKeys();  // while the key or button is held
      break;
    case input::Command::ReadBoard:
      spoken_->SayBoard();
      break;
    case input::Command::ReadStanding:
      spoken_->SayStanding();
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
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) spoken_->WindowActivated();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (ConfirmQuit()) event->ignore();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

void MainWindow::SetStandardWindowSize() {
  setFixedSize(Px(kWindowSide), Px(kWindowSide));
}

void MainWindow::DescribeForScreenReaders() {
  InstallAccessibility();
  KeepHintKeyFromScreenReaders();
  SetAccessibleRole(this, QAccessible::Window);
  setAccessibleName(QString::fromUtf16(platform::kApplicationTitle));
  board_panel_->DescribeForScreenReaders({
      .square_name =
          [this](int x, int y) {
            const Square square{x, y};
            return QString::fromStdString(
                narration::SquareWords(square, game_->Position()[square], game_->OpponentName()));
          },
      .cursor_square = [this]() -> std::optional<QPoint> {
        if (!board_panel_->cursor()->isVisible()) return std::nullopt;
        const std::optional<Square> square = game_->Cursor();
        if (!square) return std::nullopt;
        return QPoint(square->x, square->y);
      },
  });
  command_row_->DescribeForScreenReaders();
  story_panel_->DescribeForScreenReaders();
  quit_button_->setAccessibleName(QStringLiteral("終了"));
  // The labels of the match read as text, and as hidden while the story screen lies over them.
  for (QLabel* label : client_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (!IsDescribed(label)) SetAccessibleRole(label, QAccessible::StaticText);
  }
}

}  // namespace pikarin
