// A seeded random-input ("monkey") test: the title, the main window and every modal window the
// game opens are driven headless by random mouse moves, presses, releases, clicks, key strokes
// and close requests, and the game's invariants are checked all along.
//
// The events come from a zero-interval timer that sends one event per tick. The game yields to
// the event loop inside its animations, its wait, its pass notice, its fight picture and
// inside modal windows, and the timer fires inside those yields too, so events arrive at any
// moment a real player's could.
//
// Counts: each seed sends kDefaultEvents events. For a local soak run raise them with the
// environment variable PIKARIN_MONKEY_EVENTS (events per seed) and add seeds with
// PIKARIN_MONKEY_SEEDS (a number n: seeds 1..n instead of the default ones), e.g.
//   PIKARIN_MONKEY_EVENTS=500000 PIKARIN_MONKEY_SEEDS=40 abuse_tests
//   --gtest_filter='Seeds/Monkey.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/assets.h"
#include "platform/desktop_host.h"
#include "platform/event_loop.h"
#include "platform/fonts.h"
#include "platform/links.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "screens/about_window.h"
#include "screens/game_in_window.h"
#include "screens/game_over_window.h"
#include "screens/stage_select_window.h"
#include "screens/title_window.h"
#include "screens/wait_window.h"
#include "sound/game_sound.h"
#include "support/test_desktop.h"

namespace pikarin {
namespace {

// 20 000 events per seed keep the five seeds within a few minutes under the sanitizers.
constexpr long kDefaultEvents = 20000;
const std::vector<unsigned> kDefaultSeeds = {1, 2, 3, 4, 5};

long EventsPerSeed() {
  if (const char* text = std::getenv("PIKARIN_MONKEY_EVENTS"); text != nullptr) {
    const long events = std::strtol(text, nullptr, 10);
    if (events > 0) return events;
  }
  return kDefaultEvents;
}

std::vector<unsigned> Seeds() {
  if (const char* text = std::getenv("PIKARIN_MONKEY_SEEDS"); text != nullptr) {
    const long count = std::strtol(text, nullptr, 10);
    if (count > 0) {
      std::vector<unsigned> seeds;
      for (long s = 1; s <= count; ++s) seeds.push_back(static_cast<unsigned>(s));
      return seeds;
    }
  }
  return kDefaultSeeds;
}

// --- our own rules, written apart from the game's, to judge what appears on its board ---

// Colours as numbers: 0 empty, 1 the hero's, 2 the opponent's.
using Grid = std::array<std::array<int, 10>, 10>;  // [x][y], 1..8 used

int ColourOf(Side side) {
  return side == Side::Hero ? 1 : 2;
}
Side SideOfColour(int colour) {
  return colour == 1 ? Side::Hero : Side::Opponent;
}

Grid Opening() {
  Grid g{};
  g[4][4] = 2;
  g[5][4] = 1;
  g[4][5] = 1;
  g[5][5] = 2;
  return g;
}

// The squares a piece of `colour` on (x, y) would turn; empty when the move is illegal.
std::vector<std::pair<int, int>> FlipsOf(const Grid& g, int x, int y, int colour) {
  std::vector<std::pair<int, int>> flips;
  if (g[x][y] != 0) return flips;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      std::vector<std::pair<int, int>> run;
      int cx = x + dx;
      int cy = y + dy;
      while (cx >= 1 && cx <= 8 && cy >= 1 && cy <= 8 && g[cx][cy] == 3 - colour) {
        run.emplace_back(cx, cy);
        cx += dx;
        cy += dy;
      }
      if (!run.empty() && cx >= 1 && cx <= 8 && cy >= 1 && cy <= 8 && g[cx][cy] == colour) {
        flips.insert(flips.end(), run.begin(), run.end());
      }
    }
  }
  return flips;
}

std::vector<std::pair<int, int>> LegalSquares(const Grid& g, int colour) {
  std::vector<std::pair<int, int>> squares;
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if (!FlipsOf(g, x, y, colour).empty()) squares.emplace_back(x, y);
    }
  }
  return squares;
}

Grid GridOf(const Game& game) {
  Grid g{};
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      const SquareHolds holds = game.Position()(x, y);
      g[x][y] = holds == SquareHolds::Hero ? 1 : holds == SquareHolds::Opponent ? 2 : 0;
    }
  }
  return g;
}

// --- the events ---

// One event as the desktop would deliver it. Mouse events aim at a point of a reference widget
// but go to its window, which hands them to whatever lies on top there and drops them while a
// modal window blocks it.
struct Event {
  enum class Kind { Move, Press, Release, Close, Key, Text, TimePasses };
  Kind kind = Kind::Move;
  QPointer<QWidget> target;
  QPoint at;
  Qt::MouseButton button = Qt::NoButton;
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  QString text;
  std::string what;  // for the failure report
};

struct SeedStats {
  long events = 0;
  long nested_events = 0;  // sent from inside a yield of an earlier event's handler
  long busy_events = 0;    // sent while a turn was running
  long modal_events = 0;   // sent while a modal window was open
  int runs = 0;
  int matches_started = 0;
  int matches_won = 0;
  int matches_lost = 0;
  long moves_checked = 0;
  std::bitset<37> steps;
  int program_ends = 0;
  int quit_ends = 0;
  int last_step_ends = 0;
  int game_over_ends = 0;
};

// Where the driver stands once a program end has been seen.
enum class EndMode {
  Hooked,  // the test's end hook records the end and the run stops cleanly
  Real,    // no hook: the end must leave the process with status 0
};

class Driver {
 public:
  Driver(unsigned seed, long budget, EndMode mode)
      : seed_(seed), budget_(budget), mode_(mode), rng_(seed) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    desktop_.host.on_wait = [this](std::chrono::microseconds wait) { WaitWithEvents(wait); };
  }

  // Plays runs of the game, from the title on, until the budget of events is spent.
  void Run() {
    while (stats_.events < budget_ && failure_.empty()) RunOnce();
  }

  const SeedStats& stats() const { return stats_; }
  const std::string& failure() const { return failure_; }

  std::string Summary() const {
    std::ostringstream out;
    out << "seed " << seed_ << ": " << stats_.events << " events (" << stats_.nested_events
        << " nested in a handler, " << stats_.busy_events << " during a turn, "
        << stats_.modal_events << " in modal windows), " << stats_.runs << " runs, matches "
        << stats_.matches_started << " started / " << stats_.matches_won << " won / "
        << stats_.matches_lost << " lost, " << stats_.moves_checked << " moves checked, "
        << stats_.steps.count() << "/37 story steps reached, " << stats_.program_ends
        << " program ends (" << stats_.quit_ends << " quit, " << stats_.last_step_ends
        << " last step, " << stats_.game_over_ends << " game over)";
    if (stats_.steps.count() < 37) {
      out << "; steps not reached:";
      for (int n = 0; n <= 36; ++n) {
        if (!stats_.steps.test(static_cast<std::size_t>(n))) out << ' ' << n;
      }
    }
    return out.str();
  }

 private:
  // --- one run: title, main window, until the program ends or the budget is spent ---

  void RunOnce() {
    ++stats_.runs;
    ended_ = false;
    stopping_ = false;
    title_ = new TitleWindow([this] { OpenMainWindow(); }, desktop_.desktop());
    title_->show();

    if (mode_ == EndMode::Hooked) {
      desktop_.host.on_end = [this] { OnProgramEnd(); };
    } else {
      desktop_.host.on_end = [] { platform::EndProgram(); };
    }

    QEventLoop loop;
    loop_ = &loop;
    timer_.start();
    loop.exec();
    timer_.stop();
    loop_ = nullptr;

    if (!ended_ && failure_.empty() && !GameWindowShown()) {
      Fail("the game's windows are gone, but the program never ended");
    }
    // Nothing of the game is on the stack any more: the windows can go.
    main_window_ = nullptr;
    game_ = nullptr;
    opened_.reset();
    if (title_ != nullptr) delete title_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  void OpenMainWindow() {
    opened_ = std::make_unique<GameInWindow>(desktop_.desktop());
    main_window_ = &opened_->window();
    game_ = &opened_->game();
    shadow_ = GridOf(*game_);
    if (shadow_ != Opening()) Fail("the main window did not load with the opening position");
    move_ = {};
    last_mover_ = 0;
    hint_picture_ = main_window_->board_panel().piece_image(0)->picture();
    last_mes_ = game_->StoryStep();
    last_match_over_ = game_->MatchDecided();
    lost_decided_ = false;
    game_over_ticks_ = 0;
  }

  // The computer's wait: a few dozen yields at the slower settings, one at the fastest, each
  // bringing an event, so the budget still reaches every phase of the game.
  void WaitWithEvents(std::chrono::microseconds wait) {
    in_wait_ = true;
    // A yield for each idle pass of the wait, at most 50.
    const std::int64_t passes = wait / kIdlePass - 1;
    const std::int64_t yields = std::clamp<std::int64_t>(passes, 0, 49) + 1;
    for (std::int64_t k = 0; k < yields; ++k) desktop_.host.Yield();
    in_wait_ = false;
  }

  bool GameWindowShown() const {
    return (main_window_ != nullptr && main_window_->isVisible()) ||
           (title_ != nullptr && title_->isVisible() && !title_->unloaded());
  }

  void OnProgramEnd() {
    // The game goes on after a hooked end returns; only the first end of a run counts.
    if (!ended_) {
      ended_ = true;
      ++stats_.program_ends;
      ClassifyEnd();
    }
    Stop();
  }

  // The three ways the program may end; anything else is a fault.
  void ClassifyEnd() {
    const auto& requests = boxes_.Requests();
    const auto answer = requests.empty() ? answer_of_.end() : answer_of_.find(requests.size() - 1);
    if (answer != answer_of_.end() && answer->second == platform::MessageAnswer::Yes &&
        requests.size() != requests_at_last_end_ &&
        (requests.back().text == QStringLiteral("終了しますか?") ||
         requests.back().text == QStringLiteral("終了しますか？"))) {
      requests_at_last_end_ = requests.size();
      ++stats_.quit_ends;
      return;
    }
    if (auto* game_over = dynamic_cast<GameOverWindow*>(QApplication::activeModalWidget())) {
      if (game_over->ticks() < 11) Fail("the game-over window ended the program too early");
      ++stats_.game_over_ends;
      return;
    }
    if (lost_decided_) {
      // The game-over window has closed: by the test winding down, or before its time.
      if (!stopping_ && game_over_ticks_ < 11) {
        Fail("the game-over window closed after " + Text(game_over_ticks_) +
             " seconds and the program ended");
      }
      ++stats_.game_over_ends;
      return;
    }
    if (main_window_ != nullptr && game_->StoryStep() == Story::kLastStep + 1) {
      ++stats_.last_step_ends;
      return;
    }
    Fail("the program ended outside the quit question, the last story step and the game over");
  }

  // Stops sending; the game's frames on the stack then run to their end without new input.
  void Stop() {
    stopping_ = true;
    CloseModalWindow();
    if (loop_ != nullptr) loop_->quit();
  }

  static void CloseModalWindow() {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
  }

  void Fail(const std::string& what) {
    if (!failure_.empty()) return;
    std::ostringstream out;
    out << "seed " << seed_ << ", after event " << stats_.events << ": " << what
        << "\nlast events, oldest first:\n";
    for (const std::string& line : log_) out << "  " << line << '\n';
    if (main_window_ != nullptr)
      out << "board now:\n" << BoardText() << "shadow:\n" << GridText(shadow_);
    failure_ = out.str();
    if (mode_ == EndMode::Real) {
      std::fprintf(stderr, "%s\n", failure_.c_str());
      std::abort();
    }
    Stop();
  }

  // --- the timer ---

  void Tick() {
    Observe();
    if (stopping_) {
      // The game's own frames finish what they were doing; a modal window they open goes at once.
      CloseModalWindow();
      return;
    }
    if (stats_.events >= budget_) {
      Stop();
      return;
    }
    if (!GameWindowShown()) {
      Fail("the game's windows are gone, but the program never ended");
      return;
    }
    // The computer's wait yields up to 50 times (see WaitWithEvents), each with an event.
    const std::int64_t frames = desktop_.host.frames;
    const bool in_animation = frames != last_animation_frames_ && !in_wait_;
    last_animation_frames_ = frames;
    // Every placed or turned piece takes 48 frames: a few events land in each animation
    // without stalling the matches.
    if (in_animation && !Chance(0.12)) return;
    QWidget* modal = QApplication::activeModalWidget();
    // Each event whose handler yields nests the next one; a modal window's controls never
    // nest further, so they stay reachable at any depth.
    if (depth_ >= kMaxDepth && modal == nullptr) return;

    if (queue_.empty()) Plan(modal);
    if (queue_.empty()) return;
    Event event = queue_.front();
    queue_.pop_front();
    TopUpAnswers();
    // A fresh timer each time: Qt does not fire a timer again while its own tick is running.
    timer_.start();
    ++depth_;
    Send(event, modal);
    --depth_;
    Observe();
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  template <typename T>
  T Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
  }
  // An index drawn by weight.
  int Weighted(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    int r = Uniform(0, total - 1);
    int i = 0;
    for (int w : weights) {
      if (r < w) return i;
      r -= w;
      ++i;
    }
    return i - 1;
  }

  // The quit questions get No, now and then Yes; OK boxes take whatever comes.
  // Keeps one answer waiting; a box asked while none waits gets its safe answer (OK or No).
  void TopUpAnswers() {
    const std::size_t next = boxes_.Requests().size();
    if (!answer_of_.empty() && answer_of_.rbegin()->first >= next) return;
    const auto answer = Chance(0.01) ? platform::MessageAnswer::Yes : platform::MessageAnswer::No;
    answer_of_[next] = answer;
    boxes_.Add(answer);
  }

  // --- sending ---

  void Send(const Event& event, QWidget* modal) {
    QWidget* target = event.target;
    if (target == nullptr) {
      // Its window went away; a held button is still let go somewhere, as on a desktop.
      if (event.kind != Event::Kind::Release || !(buttons_ & event.button)) return;
      target = modal != nullptr ? modal
                                : (main_window_ != nullptr ? static_cast<QWidget*>(main_window_)
                                                           : title_.data());
      if (target == nullptr) return;
    }
    ++stats_.events;
    if (depth_ > 1) ++stats_.nested_events;
    if (main_window_ != nullptr && game_->TurnRunning()) ++stats_.busy_events;
    if (modal != nullptr) ++stats_.modal_events;
    Log(event, target);

    QWidget* window = target->window();
    const QPoint local = target->mapTo(window, event.at);
    switch (event.kind) {
      case Event::Kind::Move:
      case Event::Kind::Press:
      case Event::Kind::Release: {
        QWindow* handle = window->windowHandle();
        if (handle == nullptr || !window->isVisible()) return;
        QEvent::Type type = QEvent::MouseMove;
        Qt::MouseButton button = Qt::NoButton;
        if (event.kind == Event::Kind::Press) {
          if (buttons_ & event.button) return;  // a button cannot go down twice
          type = QEvent::MouseButtonPress;
          button = event.button;
          buttons_ |= button;
        } else if (event.kind == Event::Kind::Release) {
          if (!(buttons_ & event.button)) return;
          type = QEvent::MouseButtonRelease;
          button = event.button;
          buttons_ &= ~button;
        }
        // Now and then two clicks come close enough together to make a double click.
        timestamp_ += static_cast<ulong>(Chance(0.1) ? 50 : 700);
        qt_handleMouseEvent(handle, QPointF(local), handle->mapToGlobal(QPointF(local)), buttons_,
                            button, type, Qt::NoModifier, static_cast<int>(timestamp_));
        break;
      }
      case Event::Kind::Close:
        window->close();
        break;
      case Event::Kind::Key:
        QTest::keyClick(target, static_cast<Qt::Key>(event.key), event.modifiers);
        break;
      case Event::Kind::Text:
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, event.text, Qt::NoModifier);
        break;
      case Event::Kind::TimePasses:
        // The windows' own timers tick in real time; the test lets their time pass faster.
        if (auto* title = dynamic_cast<TitleWindow*>(target); title != nullptr) {
          if (title->curtain_timer().isActive()) title->Tick();
        } else if (auto* game_over = dynamic_cast<GameOverWindow*>(target); game_over != nullptr) {
          if (game_over->ticks() < 11) game_over->Tick();
        } else if (main_window_ != nullptr && target == main_window_) {
          game_->story().CaptionPointerTick();
        }
        break;
    }
  }

  void Log(const Event& event, QWidget* target) {
    std::ostringstream line;
    line << '#' << stats_.events << " depth " << depth_ << ' ' << event.what << " on "
         << WindowName(target->window());
    if (main_window_ != nullptr) {
      const Game& b = *game_;
      line << " [Busy " << b.TurnRunning() << " To move "
           << (b.ToMove() == Side::Hero ? "hero" : "opponent") << " MatchOver " << b.MatchDecided()
           << " story step " << game_->StoryStep() << " Stage " << game_->settings().stage
           << " Wait " << WaitSettingName(game_->settings().wait) << ']';
    }
    log_.push_back(line.str());
    if (log_.size() > 60) log_.pop_front();
  }

  // --- planning: a gesture of one or more events for whatever window takes input now ---

  void Add(Event::Kind kind, QWidget* target, QPoint at, std::string what,
           Qt::MouseButton button = Qt::NoButton) {
    Event event;
    event.kind = kind;
    event.target = target;
    event.at = at;
    event.button = button;
    event.what = std::move(what);
    queue_.push_back(std::move(event));
  }

  std::string WindowName(QWidget* window) const {
    if (window == main_window_) return "MainWindow";
    if (dynamic_cast<WaitWindow*>(window) != nullptr) return "WaitWindow";
    if (dynamic_cast<TitleWindow*>(window) != nullptr) return "TitleWindow";
    if (dynamic_cast<GameOverWindow*>(window) != nullptr) return "GameOverWindow";
    if (dynamic_cast<EvaluationWindow*>(window) != nullptr) return "EvaluationWindow";
    if (dynamic_cast<AboutWindow*>(window) != nullptr) return "AboutWindow";
    if (dynamic_cast<StageSelectWindow*>(window) != nullptr) return "StageSelectWindow";
    return window->metaObject()->className();
  }

  static std::string Name(Qt::MouseButton button) {
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
  }

  Qt::MouseButton AnyButton() {
    const int i = Weighted({8, 3, 1});
    return i == 0 ? Qt::LeftButton : i == 1 ? Qt::RightButton : Qt::MiddleButton;
  }

  QPoint PointIn(const QWidget* widget) {
    return {Uniform(0, std::max(0, widget->width() - 1)),
            Uniform(0, std::max(0, widget->height() - 1))};
  }

  // Move there, press, perhaps wander, release: a click, or a drag.
  void ClickAt(QWidget* target, QPoint at, const std::string& what,
               Qt::MouseButton button = Qt::LeftButton) {
    Add(Event::Kind::Move, target, at, "move to " + what);
    Add(Event::Kind::Press, target, at, "press " + Name(button) + " on " + what, button);
    if (Chance(0.1)) {
      QWidget* window = target->window();
      Add(Event::Kind::Move, window, PointIn(window), "drag");
      if (Chance(0.5)) {
        Add(Event::Kind::Release, window, PointIn(window), "release " + Name(button), button);
        return;
      }
    }
    Add(Event::Kind::Release, target, at, "release " + Name(button) + " on " + what, button);
  }

  void ClickWidget(QWidget* widget, const std::string& what,
                   Qt::MouseButton button = Qt::LeftButton) {
    ClickAt(widget, PointIn(widget), what, button);
  }

  // Any visible control of `window`, or any point of it, with any button.
  void RandomInput(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (child->isVisible() && child->width() > 0 && child->height() > 0) {
        controls.push_back(child);
      }
    }
    QWidget* target = controls.empty() || Chance(0.3) ? window : Pick(controls);
    const QPoint at = PointIn(target);
    switch (Weighted({4, 5, 1, 1})) {
      case 0:
        Add(Event::Kind::Move, target, at, "move over a control");
        break;
      case 1:
        ClickAt(target, at, "a control", AnyButton());
        break;
      case 2: {
        // A press now whose release comes with some later gesture.
        const Qt::MouseButton button = AnyButton();
        Add(Event::Kind::Press, target, at, "press " + Name(button), button);
        break;
      }
      default: {
        const Qt::MouseButton button = AnyButton();
        Add(Event::Kind::Release, target, at, "release " + Name(button), button);
        break;
      }
    }
  }

  void Plan(QWidget* modal) {
    // Buttons held from an earlier gesture are let go sooner or later.
    if (buttons_ != Qt::NoButton && Chance(0.3)) {
      for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (!(buttons_ & b)) continue;
        QWidget* window = modal != nullptr ? modal
                          : main_window_   ? static_cast<QWidget*>(main_window_)
                                           : title_.data();
        if (window == nullptr) break;
        Add(Event::Kind::Release, window, PointIn(window), "release held " + Name(b), b);
        return;
      }
    }
    if (modal != nullptr) {
      PlanModal(modal);
      return;
    }
    if (main_window_ == nullptr) {
      if (title_ != nullptr && title_->isVisible()) PlanTitle();
      return;
    }
    EvaluationWindow* evaluation = main_window_->evaluation_window();
    if (evaluation != nullptr && evaluation->isVisible() && Chance(0.05)) {
      if (Chance(0.3)) {
        Add(Event::Kind::Close, evaluation, {}, "close box of the evaluation window");
      } else {
        RandomInput(evaluation);
      }
      return;
    }
    if (main_window_->story_panel().story_screen()->isVisible()) {
      PlanStory();
    } else {
      PlanMatch();
    }
  }

  void PlanTitle() {
    TitleWindow* title = title_;
    switch (Weighted({12, 10, 4, 2, 6, 3, 3, 1})) {
      case 0:
        Add(Event::Kind::TimePasses, title, {}, "100 ms pass on the title");
        break;
      case 1:
        ClickWidget(const_cast<ImageControl*>(title->first_button()), "first title button");
        break;
      case 2:
        ClickWidget(const_cast<ImageControl*>(title->second_button()), "second title button");
        break;
      case 3:
        ClickWidget(const_cast<ImageControl*>(title->close_mark()), "title close mark");
        break;
      case 4:
        Add(Event::Kind::Move, const_cast<ImageControl*>(title->first_button()),
            PointIn(title->first_button()), "move over the first title button");
        break;
      case 5:
        Add(Event::Kind::Move, const_cast<ImageControl*>(title->second_button()),
            PointIn(title->second_button()), "move over the second title button");
        break;
      case 6:
        RandomInput(title);
        break;
      default:
        Add(Event::Kind::Close, title, {}, "close request to the title");
        break;
    }
  }

  void PlanStory() {
    MainWindow* form = main_window_;
    switch (Weighted({40, 14, 2, 6, 2, 2})) {
      case 0:
        ClickWidget(form->story_panel().caption(), "story caption");
        break;
      case 1:
        // The stage-select dot: 9 x 12 pixels at 8, 8 of the story screen.
        ClickAt(form->story_panel().story_screen(), {Uniform(8, 16), Uniform(8, 19)}, "story dot");
        break;
      case 2:
        ClickWidget(form->quit_button(), "quit button");
        break;
      case 3:
        RandomInput(form);
        break;
      case 4:
        Add(Event::Kind::TimePasses, form, {}, "500 ms pass on the caption pointer");
        break;
      default:
        Add(Event::Kind::Close, form, {}, "close request to the main window");
        break;
    }
  }

  // A square of the board: mostly one the side to move may play, so matches move on.
  void PlanSquare(Qt::MouseButton button) {
    MainWindow* form = main_window_;
    const Grid g = GridOf(*game_);
    const auto legal = LegalSquares(g, ColourOf(game_->ToMove()));
    int x = Uniform(1, 8);
    int y = Uniform(1, 8);
    if (!legal.empty() && Chance(0.7)) std::tie(x, y) = Pick(legal);
    const QPoint at(116 + 46 * (x - 1) + Uniform(0, 45), 116 + 46 * (y - 1) + Uniform(0, 45));
    const std::string what = "square " + std::to_string(x) + "," + std::to_string(y);
    // The click lands where the mouse is: on the cursor once the move has put it there.
    ClickAt(form->board_panel().board_image(), at, what, button);
  }

  void PlanMatch() {
    MainWindow* form = main_window_;
    switch (Weighted({50, 6, 4, 3, 2, 2, 3, 4, 5, 4, 3, 1})) {
      case 0:
        PlanSquare(Qt::LeftButton);
        break;
      case 1:
        PlanSquare(Qt::RightButton);  // the hint while the button is held
        break;
      case 2:
        // "ウェイト設定": 90 x 16 pixels at 16, 584.
        ClickAt(form->client(), {Uniform(16, 105), Uniform(584, 599)}, "wait command");
        break;
      case 3:
        ClickAt(form->client(), {Uniform(115, 198), Uniform(584, 599)}, "help command");
        break;
      case 4:
        ClickWidget(form->command_row().quit_command(), "quit label");
        break;
      case 5:
        ClickWidget(form->quit_button(), "quit button");
        break;
      case 6:
        ClickWidget(form->command_row().rights_notice(), "rights notice");
        break;
      case 7:
        ClickWidget(form->command_row().best_move_button(), "best-move button");
        break;
      case 8:
        Add(Event::Kind::Move, form->board_panel().board_image(),
            PointIn(form->board_panel().board_image()), "move over the board");
        break;
      case 9:
        RandomInput(form);
        break;
      case 10:
        ClickWidget(form->board_panel().turn_line(), "turn line");
        break;
      default:
        Add(Event::Kind::Close, form, {}, "close request to the main window");
        break;
    }
  }

  void PlanModal(QWidget* modal) {
    if (auto* game_over = dynamic_cast<GameOverWindow*>(modal)) {
      if (Chance(0.5)) {
        Add(Event::Kind::TimePasses, game_over, {}, "a second passes on the game-over window");
      } else if (Chance(0.05)) {
        AddKey(game_over, Pick(std::vector<int>{Qt::Key_Escape, Qt::Key_Return}), Qt::NoModifier,
               "key on the game-over window");
      } else {
        RandomInput(game_over);
      }
      return;
    }
    if (auto* stage_select = dynamic_cast<StageSelectWindow*>(modal)) {
      PlanStageSelect(stage_select);
      return;
    }
    if (Chance(0.05)) {
      Add(Event::Kind::Close, modal, {}, "close request to a modal window");
      return;
    }
    if (Chance(0.05)) {
      const int key = Pick(std::vector<int>{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space});
      AddKey(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : modal, key,
             Qt::NoModifier, "key");
      return;
    }
    if (auto* wait = dynamic_cast<WaitWindow*>(modal)) {
      // Mostly fast replies, so the idle loops leave time for everything else.
      const int choice = Weighted({14, 4, 1, 3});
      if (choice == 0) ClickWidget(wait->fast_label(), "速");
      if (choice == 1) ClickWidget(wait->normal_label(), "普");
      if (choice == 2) ClickWidget(wait->slow_label(), "遅");
      if (choice == 3) RandomInput(wait);
      return;
    }
    if (auto* about = dynamic_cast<AboutWindow*>(modal)) {
      const int choice = Weighted({4, 3, 2, 4});
      if (choice == 0) ClickWidget(about->close_button(), "おっけいよん");
      if (choice == 1)
        ClickWidget(about->note(Pick(std::vector<AboutWindow::Note>(AboutWindow::kNotes.begin(),
                                                                    AboutWindow::kNotes.end()))),
                    "note line");
      if (choice == 2)
        ClickWidget(Pick(std::vector<LinkLabel*>{about->home_page_link(), about->music_page_link(),
                                                 about->mail_link()}),
                    "link");
      if (choice == 3) RandomInput(about);
      return;
    }
    RandomInput(modal);
  }

  void AddKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, std::string what) {
    const QKeySequence keys(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
    what += " (" + keys.toString().toStdString() + ")";
    Event event;
    event.kind = Event::Kind::Key;
    event.target = target;
    event.key = key;
    event.modifiers = modifiers;
    event.what = std::move(what);
    queue_.push_back(std::move(event));
  }

  void AddText(QWidget* target, const QString& text) {
    Event event;
    event.kind = Event::Kind::Text;
    event.target = target;
    event.text = text;
    event.what = "type \"" + text.toStdString() + "\"";
    queue_.push_back(std::move(event));
  }

  // Random text in the field, then the button or Enter: mostly a step of the story, sometimes
  // a number around it or text that is no number at all.
  void PlanStageSelect(StageSelectWindow* window) {
    QLineEdit* field = window->step_field();
    if (Chance(0.08)) {
      RandomInput(window);
      return;
    }
    if (Chance(0.85)) AddKey(field, Qt::Key_A, Qt::ControlModifier, "select all");
    if (Chance(0.1)) AddKey(field, Qt::Key_Backspace, Qt::NoModifier, "backspace");
    QString text;
    switch (Weighted({30, 3, 3, 2, 2})) {
      case 0:
        text = QString::number(Uniform(0, 36));
        break;
      case 1:
        text = QString::number(Uniform(-4, -1));
        break;
      case 2:
        text = QString::number(Uniform(37, 40));
        break;
      case 3:
        text = Pick(std::vector<QString>{QStringLiteral("abc"), QStringLiteral(" 12 "),
                                         QStringLiteral("3.5"), QStringLiteral("99999"),
                                         QStringLiteral("-32768"), QStringLiteral("32767"),
                                         QStringLiteral("+7"), QStringLiteral("")});
        break;
      default:
        text = Pick(std::vector<QString>{QStringLiteral("ぴ"), QStringLiteral("２３"),
                                         QStringLiteral("カビ")});
        break;
    }
    for (const QChar ch : text) AddText(field, QString(ch));
    if (Chance(0.5)) {
      ClickWidget(window->ok_button(), "ステージセレクト");
    } else {
      AddKey(field, Qt::Key_Return, Qt::NoModifier, "Enter");
    }
  }

  // --- the invariants ---

  // Runs at every tick, so at every yield of the game: the board is seen one written cell at a
  // time while moves are animated, and a whole move at once while they are not.
  void Observe() {
    if (main_window_ == nullptr || !failure_.empty()) return;
    const Game& b = *game_;
    Story& story = game_->story();

    for (int i = 0; i <= 10; ++i) {
      for (int j = 0; j <= 10; ++j) {
        const bool border = i == 0 || i >= 9 || j == 0 || j >= 9;
        const int cell = static_cast<int>(b.Position()(i, j));
        if (border && cell != 0) return Fail("border cell " + Square(i, j) + " is not empty");
        if (cell < 0 || cell > 2) return Fail("cell " + Square(i, j) + " holds " + Text(cell));
      }
    }
    if (const int to_move = static_cast<int>(b.ToMove()); to_move != 0 && to_move != 1) {
      return Fail("the side to move holds " + Text(to_move));
    }

    FollowBoard(GridOf(b));
    if (!failure_.empty()) return;

    // Steps run and matches begun: the story step counts on by one for each step.
    const int mes = story.story_step;
    if (mes == last_mes_ + 1 && last_mes_ >= 0 && last_mes_ <= 36) {
      stats_.steps.set(static_cast<std::size_t>(last_mes_));
      if (last_mes_ == 8 || last_mes_ == 12 || last_mes_ == 17 || last_mes_ == 23) {
        ++stats_.matches_started;
      }
    }
    last_mes_ = mes;

    // A match is decided only when neither side can move; a loss shows the game-over window.
    if (b.MatchDecided() && !last_match_over_) {
      const Grid g = GridOf(b);
      if (!LegalSquares(g, 1).empty() || !LegalSquares(g, 2).empty()) {
        return Fail("the match was decided while a side could still move");
      }
      if (Count(g, 1) < Count(g, 2)) {
        ++stats_.matches_lost;
        lost_decided_ = true;
      } else {
        ++stats_.matches_won;
      }
    }
    last_match_over_ = b.MatchDecided();
    if (auto* game_over = dynamic_cast<GameOverWindow*>(QApplication::activeModalWidget())) {
      game_over_ticks_ = game_over->ticks();
    }

    if (!b.TurnRunning()) CheckQuiet();
  }

  static int Count(const Grid& g, int colour) {
    int n = 0;
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) n += g[x][y] == colour ? 1 : 0;
    }
    return n;
  }

  // Every change since the last look must be the placing of a legal move, the turning of the
  // pieces that move turns, or a reset to the opening position.
  void FollowBoard(const Grid& now) {
    if (now == shadow_) return;
    if (now == Opening()) {
      lost_decided_ = false;
      shadow_ = now;
      move_ = {};
      last_mover_ = 0;
      return;
    }
    std::vector<std::pair<int, int>> placed;
    std::vector<std::pair<int, int>> turned;
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) {
        const int was = shadow_[x][y];
        const int is = now[x][y];
        if (was == is) continue;
        if (was == 0) {
          placed.emplace_back(x, y);
        } else if (is == 0) {
          return Fail("the piece on " + Square(x, y) + " vanished");
        } else {
          turned.emplace_back(x, y);
        }
      }
    }
    if (placed.size() > 1) return Fail("two pieces appeared at once");
    if (!placed.empty()) {
      const auto [x, y] = placed.front();
      const int colour = now[x][y];
      if (!move_.remaining.empty()) {
        return Fail("a piece appeared on " + Square(x, y) + " while the move on " +
                    Square(move_.x, move_.y) + " had not turned all its pieces");
      }
      const auto flips = FlipsOf(shadow_, x, y, colour);
      if (flips.empty()) {
        return Fail("colour " + Text(colour) + " played " + Square(x, y) + ", an illegal square");
      }
      // Moves alternate unless the other side could not move; the player opens every match.
      if (last_mover_ == 0 && colour != 1) return Fail("the computer opened the match");
      if (last_mover_ == colour && !LegalSquares(shadow_, 3 - colour).empty()) {
        return Fail("colour " + Text(colour) + " moved twice in a row on " + Square(x, y) +
                    " though the other side could move");
      }
      shadow_[x][y] = colour;
      move_ = {x, y, colour, flips};
      last_mover_ = colour;
      ++stats_.moves_checked;
    }
    for (const auto& [x, y] : turned) {
      auto& remaining = move_.remaining;
      const auto it = std::ranges::find(remaining, std::make_pair(x, y));
      if (it == remaining.end() || now[x][y] != move_.colour) {
        return Fail("the piece on " + Square(x, y) + " turned to colour " + Text(now[x][y]) +
                    " outside the turns of a legal move");
      }
      remaining.erase(it);
      shadow_[x][y] = now[x][y];
    }
  }

  // No turn runs: the counts, their labels and the pieces on screen all show the board.
  void CheckQuiet() {
    const Game& b = *game_;
    const Grid g = GridOf(b);
    if (!move_.remaining.empty()) {
      return Fail("the turn ended with the move on " + Square(move_.x, move_.y) +
                  " not fully turned");
    }
    for (int colour = 1; colour <= 2; ++colour) {
      const int pieces = Count(g, colour);
      const int counted = b.Counts().Of(SideOfColour(colour));
      if (counted != pieces) {
        return Fail("Score(" + Text(colour) + ") is " + Text(counted) + " with " + Text(pieces) +
                    " pieces on the board");
      }
      const QString label = main_window_->board_panel().piece_count(SideOfColour(colour))->text();
      if (label != QString::number(pieces)) {
        return Fail("the count label of colour " + Text(colour) + " reads " + label.toStdString() +
                    " with " + Text(pieces) + " pieces on the board");
      }
    }
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) {
        const ImageControl* piece = main_window_->board_panel().piece_image(PieceIndex(x, y));
        const int cell = g[x][y];
        const bool full_size = piece->size() == QSize(32, 32);
        if (cell != 0) {
          if (piece->isHidden() ||
              piece->picture() != main_window_->board_panel().piece_picture(SideOfColour(cell)) ||
              !full_size) {
            return Fail("the piece image of " + Square(x, y) + " does not show colour " +
                        Text(cell));
          }
        } else if (!piece->isHidden() && (piece->picture() != hint_picture_ || !full_size)) {
          // An empty square shows nothing, or the hint disc while the hint is up.
          return Fail("the empty square " + Square(x, y) + " shows a piece");
        }
      }
    }
  }

  static std::string Text(int n) { return std::to_string(n); }
  static std::string Square(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  }
  static std::string GridText(const Grid& g) {
    std::string text;
    for (int y = 1; y <= 8; ++y) {
      for (int x = 1; x <= 8; ++x) text += g[x][y] == 0 ? '.' : static_cast<char>('0' + g[x][y]);
      text += '\n';
    }
    return text;
  }
  std::string BoardText() const { return GridText(GridOf(*game_)); }

  static constexpr int kMaxDepth = 6;

  struct PendingMove {
    int x = 0;
    int y = 0;
    int colour = 0;
    std::vector<std::pair<int, int>> remaining;  // pieces still to turn
  };

  const unsigned seed_;
  const long budget_;
  const EndMode mode_;
  std::mt19937_64 rng_;

  platform::ScopedAssetDir assets_{PIKARIN_ASSET_DIR};
  TestDesktop desktop_;
  ScriptedDialogs& boxes_ = desktop_.dialogs;
  platform::ScopedLinkOpener links_{[](const QUrl&) {}};
  std::map<std::size_t, platform::MessageAnswer> answer_of_;  // by the request it answers
  std::size_t requests_at_last_end_ = 0;

  std::unique_ptr<GameInWindow> opened_;
  MainWindow* main_window_ = nullptr;
  Game* game_ = nullptr;
  QPointer<TitleWindow> title_;

  QTimer timer_;
  QEventLoop* loop_ = nullptr;
  std::deque<Event> queue_;
  Qt::MouseButtons buttons_;
  unsigned long timestamp_ = 1000;
  int depth_ = 0;
  bool in_wait_ = false;
  std::int64_t last_animation_frames_ = 0;
  bool ended_ = false;
  bool stopping_ = false;

  Grid shadow_{};
  PendingMove move_;
  int last_mover_ = 0;
  Picture hint_picture_;
  int last_mes_ = 0;
  bool last_match_over_ = false;
  bool lost_decided_ = false;  // the current match was lost: the game-over window comes
  int game_over_ticks_ = 0;

  SeedStats stats_;
  std::deque<std::string> log_;
  std::string failure_;
};

class Monkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(Monkey, KeepsTheInvariantsAndEndsOnlyThroughTheGame) {
  platform::RegisterFontSubstitutions();
  Driver monkey(GetParam(), EventsPerSeed(), EndMode::Hooked);
  monkey.Run();
  std::printf("%s\n", monkey.Summary().c_str());
  std::fflush(stdout);
  EXPECT_EQ(monkey.failure(), "") << monkey.Summary();
  EXPECT_GE(monkey.stats().events, EventsPerSeed());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::ValuesIn(Seeds()));

// Without the end hook the same input must end the process through the game's own end.
[[noreturn]] void PlayUntilTheProgramEnds(unsigned seed) {
  platform::RegisterFontSubstitutions();
  Driver monkey(seed, 400000, EndMode::Real);
  monkey.Run();
  std::fprintf(stderr, "the program did not end: %s\n", monkey.Summary().c_str());
  std::abort();
}

TEST(MonkeyDeathTest, ARealEndLeavesWithStatusZero) {
  for (const unsigned seed : {11u, 12u}) {
    EXPECT_EXIT(PlayUntilTheProgramEnds(seed), ::testing::ExitedWithCode(0), "") << "seed " << seed;
  }
}

}  // namespace
}  // namespace pikarin
