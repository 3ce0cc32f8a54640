/*
 * Test helpers that drive the game through its windows. TempDir makes a temporary folder and
 * removes it with its contents, even where a test has made parts of it read-only. FilesUnder,
 * ReadBytes and WriteBytes handle whole files. CapturedOutput points the stderr descriptor at a
 * temporary file and routes Qt messages through a file-scope pointer into its lines; Finish undoes
 * both, then appends the file's lines after Qt's. GameRun owns the title window until the story
 * choice builds the game window through a callback, which sets main_window_ and game_ to point
 * into opened_.
 */
#include "fault_game.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/fonts.h"
#include "support/mouse_events.h"

namespace pikarin::faults {
namespace fs = std::filesystem;

// --- folders and files ---

TempDir::TempDir(const std::string& prefix) {
  std::random_device random;
  // The name is a random number plus the process id; the loop retries while create_directory
  // reports that the folder already exists.
  do {
    path_ = fs::temp_directory_path() /
            (prefix + std::to_string(random()) + "-" + std::to_string(::getpid()));
  } while (!fs::create_directory(path_));
}

TempDir::~TempDir() {
  // Only the error_code overloads are used, so the destructor never throws and a failed removal is
  // silently left behind.
  std::error_code error;
  // A test may have made parts of it read-only.
  for (auto it = fs::recursive_directory_iterator(path_, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    // A folder needs owner write and exec again before remove_all can delete the entries inside
    // it.
    if (it->is_directory(error)) fs::permissions(it->path(), fs::perms::owner_all, error);
  }
  fs::permissions(path_, fs::perms::owner_all, error);
  fs::remove_all(path_, error);
}

std::vector<std::string> FilesUnder(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // generic_string gives '/' separators on every platform, and sorting makes the result
    // independent of directory iteration order.
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), dir).generic_string());
  }
  std::ranges::sort(names);
  return names;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += "  | " + line + "\n";
  return text;
}

// --- captured output ---

namespace {

// Non-null only while a CapturedOutput is capturing; a second capture made meanwhile would take it
// over.
std::vector<std::string>* g_qt_messages = nullptr;

void RecordQtMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (g_qt_messages == nullptr) return;
  const char* category = context.category != nullptr ? context.category : "";
  g_qt_messages->push_back(std::string("[Qt ") + category + "] " + message.toStdString());
}

}  // namespace

CapturedOutput::CapturedOutput() {
  // Text already buffered by stdio is flushed now, so it goes to the real stderr rather than into
  // the capture.
  std::fflush(stderr);
  file_ = std::tmpfile();
  saved_stderr_ = ::dup(STDERR_FILENO);
  // The descriptor is redirected only when both the file and the saved copy exist; otherwise only
  // Qt messages are recorded.
  if (file_ != nullptr && saved_stderr_ >= 0) ::dup2(::fileno(file_), STDERR_FILENO);
  g_qt_messages = &lines_;
  previous_handler_ = qInstallMessageHandler(RecordQtMessage);
}

CapturedOutput::~CapturedOutput() {
  Finish();
}

std::vector<std::string> CapturedOutput::Finish() {
  // A later call, including the one from the destructor, returns the same lines without reading
  // anything again.
  if (finished_) return lines_;
  finished_ = true;
  qInstallMessageHandler(previous_handler_);
  g_qt_messages = nullptr;
  // Flushing before the descriptor is restored makes buffered stderr text land in the file.
  std::fflush(stderr);
  if (saved_stderr_ >= 0) {
    ::dup2(saved_stderr_, STDERR_FILENO);
    ::close(saved_stderr_);
  }
  if (file_ != nullptr) {
    // Only the descriptor was written through, so the stream has no error to clear.
    std::fseek(file_, 0, SEEK_SET);
    char buffer[4096];
    std::string text;
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
      text.append(buffer, n);
    std::fclose(file_);
    std::istringstream stream(text);
    // Empty lines are dropped, so a trailing newline adds no line.
    for (std::string line; std::getline(stream, line);) {
      if (!line.empty()) lines_.push_back(line);
    }
  }
  return lines_;
}

// --- the game ---

namespace {

// Our own reading of the rules: does a piece of `side` on (x, y) turn anything?
bool IsLegal(const Position& cells, int x, int y, Side side) {
  const SquareHolds mine = PieceOf(side);
  const SquareHolds theirs = PieceOf(Other(side));
  if (cells(x, y) != SquareHolds::Nothing) return false;
  // Looks in all eight directions and counts opposing pieces until one of `side`'s own. For
  // example, with theirs on (4,4) and mine on (4,5), direction (0,1) from (4,3) gives run 1 and
  // returns true.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      int cx = x + dx;
      int cy = y + dy;
      int run = 0;
      while (cx >= 1 && cx <= 8 && cy >= 1 && cy <= 8 && cells(cx, cy) == theirs) {
        cx += dx;
        cy += dy;
        ++run;
      }
      if (run > 0 && cx >= 1 && cx <= 8 && cy >= 1 && cy <= 8 && cells(cx, cy) == mine) {
        return true;
      }
    }
  }
  return false;
}

// Counts every non-empty square; PlayMoves compares counts to tell whether a click placed a piece.
int Occupied(const Position& cells) {
  int count = 0;
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) count += cells(x, y) != SquareHolds::Nothing ? 1 : 0;
  }
  return count;
}

}  // namespace

GameRun::GameRun() {
  // Ending the program closes any active modal dialog with result 0 instead.
  desktop_.host.on_end = [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
  };
  platform::RegisterFontSubstitutions();
  title_ = new TitleWindow(
      [this] {
        opened_ = std::make_unique<GameInWindow>(desktop_.desktop());
        main_window_ = &opened_->window();
        game_ = &opened_->game();
      },
      desktop_.desktop());
  title_->show();
  platform::Yield();
}

GameRun::~GameRun() {
  main_window_ = nullptr;
  game_ = nullptr;
  opened_.reset();
  // The title deletes itself later once the story is chosen; if not, it is still ours.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // QPointer reads null once the title has deleted itself, and deleting null does nothing.
  delete title_.data();
}

void GameRun::ClickOnTitle(const QWidget* control) {
  QWindow* window = title_->windowHandle();
  // The point is mapped into the title's coordinates because the events go to the title's window.
  const QPoint centre = control->mapTo(title_.data(), control->rect().center());
  // Arrive from elsewhere, as a pointer does, so the button sees the move onto it.
  QTest::mouseMove(window, QPoint(2, 2));
  QTest::mouseMove(window, centre);
  QTest::mouseClick(window, Qt::LeftButton, {}, centre);
}

void GameRun::OpenCurtains() {
  // The curtains open on a 100 ms timer; its ticks are run here at once.
  while (title_ != nullptr && title_->curtain_timer().isActive()) title_->Tick();
  platform::Yield();
}

bool GameRun::ChooseStory() {
  if (title_ == nullptr) return false;
  OpenCurtains();
  ClickOnTitle(title_->first_button());                                                // start
  // The second click happens only if the title still exists and is not unloaded.
  if (title_ != nullptr && !title_->unloaded()) ClickOnTitle(title_->first_button());  // story
  platform::Yield();
  return main_window_ != nullptr && main_window_->isVisible();
}

bool GameRun::ClickUntilMatch(int clicks) {
  if (main_window_ == nullptr) return false;
  // Stops early once the story screen is hidden.
  for (int i = 0; i < clicks && main_window_->story_panel().story_screen()->isVisible(); ++i) {
    QLabel* caption = main_window_->story_panel().caption();
    SendMouse(caption, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(caption, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
  }
  return !main_window_->story_panel().story_screen()->isVisible();
}

int GameRun::PlayMoves(int moves) {
  if (main_window_ == nullptr) return 0;
  game_->ChooseWait(WaitSetting::Fast);
  int played = 0;
  for (int move = 0; move < moves; ++move) {
    const Position before = game_->Position();
    int square_x = 0;
    int square_y = 0;
    // Squares are scanned column by column, then row by row; a square_x of 0 means nothing was
    // found, and it also ends both loops at the first legal square.
    for (int x = 1; x <= 8 && square_x == 0; ++x) {
      for (int y = 1; y <= 8 && square_x == 0; ++y) {
        if (IsLegal(before, x, y, Side::Hero)) {
          square_x = x;
          square_y = y;
        }
      }
    }
    // With no legal square, fewer moves than asked are returned.
    if (square_x == 0) break;
    // Squares are 46 pixels apart from an offset of 116, and 23 reaches the centre. For example,
    // square (3,5) gives (231, 323).
    const QPoint centre(116 + 46 * (square_x - 1) + 23, 116 + 46 * (square_y - 1) + 23);
    // Moving over the board image places the cursor widget, which then takes the click.
    SendMouse(main_window_->board_panel().board_image(), QEvent::MouseMove, centre, Qt::NoButton,
              Qt::NoButton);
    QWidget* cursor = main_window_->board_panel().cursor();
    SendMouse(cursor, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(cursor, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    // The piece may be turned back by the reply; what counts is that the move happened.
    if (Occupied(game_->Position()) <= Occupied(before)) break;
    ++played;
  }
  return played;
}

void GameRun::PlayIntoMatch(int moves) {
  // A failed ASSERT returns only from this function, so the caller's checks still run.
  ASSERT_TRUE(ChooseStory()) << "the story choice did not open the main window";
  ASSERT_TRUE(ClickUntilMatch()) << "the story did not reach the first match";
  EXPECT_EQ(PlayMoves(moves), moves) << "a legal click did not place the player's piece";
}

}  // namespace pikarin::faults
