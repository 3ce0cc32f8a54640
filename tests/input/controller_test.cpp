// The whole game from a game controller: a virtual pad that SDL's GameController API takes for a
// real one, read by the game's controllers through SDL's own events, its buttons turned into
// the keys' commands and given to the window in use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "board/board_text.h"
#include "game_fixture.h"
#include "input/command_delivery.h"
#include "input/controller_table.h"
#include "opponents/look_ahead_opponent.h"
#include "platform/event_loop.h"
#include "platform/game_controllers.h"
#include "screens/about_window.h"
#include "screens/title_window.h"
#include "screens/wait_window.h"
#include "support/poll_until.h"
#include "support/recording_sound.h"
#include "support/virtual_pad.h"

namespace pikarin {
namespace {

using namespace std::chrono_literals;

// The game's controllers, as the game wires them, and the test's pads.
class PadDriver {
 public:
  PadDriver() { started_ = controllers_.Start(); }

  bool started() const { return started_; }
  platform::GameControllers& controllers() { return controllers_; }

  // Plugs a new pad in and has the game take it. A real pad's arrival shows in the device
  // folder, which wakes the game; a virtual one has no device node, so the test says when.
  VirtualPad& Plug() {
    pads_.push_back(std::make_unique<VirtualPad>());
    controllers_.Pump();
    return *pads_.back();
  }
  VirtualPad& pad(std::size_t which = 0) { return *pads_.at(which); }

  // Waits for SDL's next look, then for the commands it gave to be carried out.
  void WaitForLook() {
    const long long before = controllers_.pumps();
    Spin([&] { return controllers_.pumps() > before; });
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  void Hold(SDL_GameControllerButton button, std::size_t which = 0) {
    pad(which).SetButton(button, true);
    WaitForLook();
  }
  void Let(SDL_GameControllerButton button, std::size_t which = 0) {
    pad(which).SetButton(button, false);
    WaitForLook();
  }
  void Press(SDL_GameControllerButton button, std::size_t which = 0) {
    Hold(button, which);
    Let(button, which);
  }
  // A push of the left stick (x, y in its full range) and back to the middle.
  void Push(int x, int y, std::size_t which = 0) {
    pad(which).SetAxis(SDL_CONTROLLER_AXIS_LEFTX, x);
    pad(which).SetAxis(SDL_CONTROLLER_AXIS_LEFTY, y);
    WaitForLook();
    pad(which).SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad(which).SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    WaitForLook();
  }

  // Runs the event loop for `length`.
  static void SpinFor(std::chrono::milliseconds length) {
    PollUntil(length, [] {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
      return false;
    });
  }
  // Runs the event loop until `condition` holds, for at most a few seconds.
  template <typename Condition>
  static bool Spin(Condition condition) {
    return PollUntil(5s, [&] {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
      return condition();
    });
  }

 private:
  input::PadCommands commands_{&input::PostCommand};
  platform::GameControllers controllers_{
      [this](const input::PadEvent& event) { commands_.Take(event); }};
  bool started_ = false;
  std::vector<std::unique_ptr<VirtualPad>> pads_;
};

// Once a modal window is open, `answer` gets it; the pad's commands reach it from there.
void WhenModalOpens(std::function<void(QWidget*)> answer) {
  auto* look = new QTimer(qApp);
  look->setInterval(5);
  QObject::connect(look, &QTimer::timeout, [look, answer = std::move(answer), looks = 0]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      // None within a few seconds: the test fails rather than answer a later test's window.
      if (++looks < 1000) return;
      ADD_FAILURE() << "no modal window opened";
      look->stop();
      look->deleteLater();
      return;
    }
    look->stop();
    look->deleteLater();
    answer(modal);
  });
  look->start();
}

class ControllerGameTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.started()) << "SDL's controller support did not start";
    ASSERT_TRUE(driver_.Plug().attached());
    ASSERT_EQ(driver_.controllers().attached(), 1);
  }

  // The square under the cursor, or (0, 0) while it is hidden.
  std::pair<int, int> CursorSquare() const {
    if (!window_->board_panel().cursor()->isVisibleTo(window_->client())) return {0, 0};
    const QPoint at = window_->board_panel().cursor()->pos();
    return {(at.x() - 117) / 46 + 1, (at.y() - 118) / 46 + 1};
  }
  // Walks the cursor to (x, y): with the D-pad, or with the stick.
  void WalkTo(int x, int y, bool by_stick) {
    auto step = [&](SDL_GameControllerButton button, int stick_x, int stick_y) {
      if (by_stick) {
        driver_.Push(stick_x, stick_y);
      } else {
        driver_.Press(button);
      }
    };
    if (CursorSquare().first == 0) step(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 32767, 0);
    while (CursorSquare().first < x) step(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 32767, 0);
    while (CursorSquare().first > x) step(SDL_CONTROLLER_BUTTON_DPAD_LEFT, -32768, 0);
    while (CursorSquare().second < y) step(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 32767);
    while (CursorSquare().second > y) step(SDL_CONTROLLER_BUTTON_DPAD_UP, 0, -32768);
  }
  // The square the final opponent's rules rate best for the hero.
  std::pair<int, int> HeroChoice() {
    const Square square = LookAheadOpponent().Choose(game_->Position(), Side::Hero).square;
    return {square.x, square.y};
  }
  int VisiblePieces(bool hints_only) const {
    int count = 0;
    for (int piece = 0; piece < 64; ++piece) {
      const ImageControl* image = window_->board_panel().piece_image(piece);
      count += image->isVisibleTo(window_->client()) &&
               (!hints_only || image->picture() == Picture("hint_disc.svg"));
    }
    return count;
  }

  PadDriver driver_;
};

// From the prologue to the end of the first match and on, by pad only: A and the D-pad read
// on, the D-pad and the stick walk the cursor, A plays its square.
TEST_F(ControllerGameTest, TheStoryAndAWholeMatchByPadOnly) {
  for (int press = 0; press < 9 && !InMatch(); ++press) {
    driver_.Press(press % 2 == 0 ? SDL_CONTROLLER_BUTTON_A : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  }
  ASSERT_TRUE(InMatch());
  EXPECT_EQ(game_->StoryStep(), 9);
  game_->ChooseWait(WaitSetting::Fast);
  int moves = 0;
  while (InMatch() && moves < 64) {
    const auto [x, y] = HeroChoice();
    WalkTo(x, y, moves % 2 == 1);
    ASSERT_EQ(CursorSquare(), std::pair(x, y));
    const std::string before = PositionText(game_->Position());
    driver_.Press(SDL_CONTROLLER_BUTTON_A);
    if (InMatch()) {
      // (The reply may turn it.)
      ASSERT_NE(game_->Position()(x, y), SquareHolds::Nothing) << x << "," << y << " from\n"
                                                               << before;
    }
    ++moves;
  }
  EXPECT_FALSE(InMatch());
  EXPECT_EQ(program_ends_, 0) << "the hero lost";
  EXPECT_EQ(game_->StoryStep(), 10);
  driver_.Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(game_->StoryStep(), 11);
}

TEST_F(ControllerGameTest, HoldingXShowsTheHint) {
  RunStep(8);
  driver_.Hold(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(VisiblePieces(true), 4);
  driver_.Let(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(VisiblePieces(false), 4) << "only the four pieces";
}

TEST_F(ControllerGameTest, AHeldDirectionRepeatsAsAHeldArrowKey) {
  RunStep(8);
  driver_.Hold(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(CursorSquare(), std::pair(4, 4)) << "the first press only shows it";
  EXPECT_TRUE(PadDriver::Spin([&] { return CursorSquare().first == 1; }));
  driver_.Let(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  driver_.Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  const int row = CursorSquare().second;
  driver_.Let(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  PadDriver::SpinFor(600ms);  // let go, it moves no further
  EXPECT_EQ(CursorSquare(), std::pair(1, row));
}

// Y, Back and B open what W, F1 and Escape open; each window answers to the pad too.
TEST_F(ControllerGameTest, YBackAndBOpenTheirWindows) {
  RunStep(8);
  WhenModalOpens([this](QWidget* modal) {
    ASSERT_NE(dynamic_cast<WaitWindow*>(modal), nullptr);
    // B leaves it open, as Escape does: only a choice closes it.
    driver_.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(QApplication::activeModalWidget(), modal);
    // It opens on the current setting, 遅.
    driver_.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // 普
    driver_.Press(SDL_CONTROLLER_BUTTON_A);
  });
  driver_.Press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(game_->Wait(), WaitSetting::Normal);

  bool about_shown = false;
  WhenModalOpens([&](QWidget* modal) {
    about_shown = dynamic_cast<AboutWindow*>(modal) != nullptr;
    driver_.Press(SDL_CONTROLLER_BUTTON_B);
  });
  driver_.Press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_TRUE(about_shown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  boxes_.Add(platform::MessageAnswer::No);
  driver_.Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(boxes_.Requests().size(), 1u);
  EXPECT_EQ(boxes_.Requests()[0].text, QStringLiteral("終了しますか?"));
  EXPECT_EQ(program_ends_, 0);
  EXPECT_TRUE(InMatch());

  boxes_.Add(platform::MessageAnswer::Yes);
  driver_.Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(program_ends_, 1);
}

// Pulled out with X held, the hint goes as if let go; a pad plugged in takes over the match,
// and two at once both play.
TEST_F(ControllerGameTest, UnplugAndReplugMidMatch) {
  RunStep(8);
  driver_.Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  driver_.Hold(SDL_CONTROLLER_BUTTON_X);
  ASSERT_EQ(VisiblePieces(true), 4);
  driver_.pad().Detach();
  EXPECT_TRUE(PadDriver::Spin([&] { return driver_.controllers().attached() == 0; }));
  EXPECT_TRUE(PadDriver::Spin([&] { return VisiblePieces(false) == 4; }));
  EXPECT_FALSE(driver_.controllers().polling()) << "nothing left to look at";

  driver_.Plug();
  driver_.Plug();
  ASSERT_EQ(driver_.controllers().attached(), 2);
  // The first pad walks across, the second up and down, to the square the hero plays.
  const auto [x, y] = HeroChoice();
  driver_.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  while (CursorSquare().first < x) driver_.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  while (CursorSquare().first > x) driver_.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  while (CursorSquare().second < y) driver_.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2);
  while (CursorSquare().second > y) driver_.Press(SDL_CONTROLLER_BUTTON_DPAD_UP, 2);
  ASSERT_EQ(CursorSquare(), std::pair(x, y));
  game_->ChooseWait(WaitSetting::Fast);
  driver_.Press(SDL_CONTROLLER_BUTTON_A, 2);
  EXPECT_EQ(game_->Position()(x, y), SquareHolds::Hero);
  EXPECT_TRUE(InMatch());
}

// With no pad plugged in nothing wakes the game: no look at SDL on a timer.
TEST(Controllers, WithoutAPadNothingWakesTheGame) {
  PadDriver driver;
  ASSERT_TRUE(driver.started());
  EXPECT_EQ(driver.controllers().attached(), 0);
  EXPECT_FALSE(driver.controllers().polling());
  const long long looks = driver.controllers().pumps();
  PadDriver::SpinFor(300ms);
  EXPECT_EQ(driver.controllers().pumps(), looks);
  // A pad plugged in and pulled out again leaves it as it was.
  driver.Plug().Detach();
  EXPECT_TRUE(PadDriver::Spin([&] { return driver.controllers().attached() == 0; }));
  EXPECT_FALSE(driver.controllers().polling());
}

// A window that only notes the commands it is given.
class CommandNotes : public QWidget, public input::CommandTaker {
 public:
  bool TakeCommand(input::CommandEvent event) override {
    taken.push_back(event.command);
    return true;
  }
  std::vector<input::Command> taken;
};

// A pause holds a controller's commands back as it holds keys, also while it answers a screen
// reader's calls: a command posted just before it acts once it is over.
TEST(Controllers, ACommandPostedBeforeAPauseWaitsForItsEnd) {
  CommandNotes window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  input::PostCommand({input::Command::Confirm});
  platform::SleepAnsweringScreenReaders(30);
  const std::size_t during = window.taken.size();
  QCoreApplication::processEvents();
  EXPECT_EQ(during, 0u);
  EXPECT_EQ(window.taken, std::vector<input::Command>{input::Command::Confirm});
}

// The title menu by pad: the D-pad lights a button, A clicks it, B asks whether to end.
TEST(ControllerTitle, TheMenuByPad) {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  ScriptedDialogs boxes;
  QuickHost host;
  std::vector<std::string> calls;
  RecordingSound sound(calls);
  int main_windows = 0;
  QPointer<TitleWindow> title =
      new TitleWindow([&] { ++main_windows; }, Desktop{host, sound, boxes});
  title->curtain_timer().stop();
  title->show();
  for (int tick = 0; tick < 46; ++tick) title->Tick();
  PadDriver driver;
  ASSERT_TRUE(driver.started());
  driver.Plug();

  boxes.Add(platform::MessageAnswer::No);
  driver.Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(boxes.Requests().size(), 1u);
  driver.Press(SDL_CONTROLLER_BUTTON_A);  // none lit: the first lights
  EXPECT_TRUE(title->hover_on_first());
  driver.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_FALSE(title->hover_on_first());
  driver.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  driver.Press(SDL_CONTROLLER_BUTTON_A);  // すたーと
  EXPECT_EQ(title->menu_level(), 1);
  driver.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  driver.Press(SDL_CONTROLLER_BUTTON_A);  // おはなし
  EXPECT_EQ(main_windows, 1);
  EXPECT_TRUE(title.isNull() || title->unloaded());
  delete title.data();
}

}  // namespace
}  // namespace pikarin
