// The two device tables and how a controller's reports become commands.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <chrono>
#include <vector>

#include "input/controller_table.h"
#include "input/key_table.h"
#include "support/poll_until.h"

namespace pikarin::input {
namespace {

using enum Command;

// Each key is paired with the command it should give, or with nullopt for a key that gives none;
// Return, Enter and Space all give Confirm, and Tab, A, 4, End and F2 give nothing.
TEST(KeyTable, EachKeyGivesItsCommand) {
  const std::vector<std::pair<int, std::optional<Command>>> cases = {
      {Qt::Key_Left, Left},      {Qt::Key_Right, Right},    {Qt::Key_Up, Up},
      {Qt::Key_Down, Down},      {Qt::Key_Home, Home},      {Qt::Key_Return, Confirm},
      {Qt::Key_Enter, Confirm},  {Qt::Key_Space, Confirm},  {Qt::Key_Escape, Cancel},
      {Qt::Key_H, Hint},         {Qt::Key_W, WaitWindow},   {Qt::Key_F1, AboutWindow},
      {Qt::Key_B, ReadBoard},    {Qt::Key_S, ReadStanding}, {Qt::Key_1, ChooseFast},
      {Qt::Key_2, ChooseNormal}, {Qt::Key_3, ChooseSlow},   {Qt::Key_Tab, std::nullopt},
      {Qt::Key_A, std::nullopt}, {Qt::Key_4, std::nullopt}, {Qt::Key_End, std::nullopt},
      {Qt::Key_F2, std::nullopt}};
  for (const auto& [key, command] : cases) EXPECT_EQ(CommandOfKey(key), command) << key;
}

TEST(KeyTable, PressRepeatAndReleaseOfAKey) {
  const QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier);
  // The trailing true marks the event as an auto-repeat, which should come out as Phase::Repeated
  // rather than a second press.
  const QKeyEvent repeat(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QString(), true);
  // A key held down sends auto-repeat releases between its repeats, so one flagged as auto-repeat
  // must give nothing, not a Released phase.
  const QKeyEvent repeat_release(QEvent::KeyRelease, Qt::Key_H, Qt::NoModifier, QString(), true);
  const QKeyEvent release(QEvent::KeyRelease, Qt::Key_H, Qt::NoModifier);
  const QKeyEvent other(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier);
  ASSERT_TRUE(CommandOfKeyEvent(press));
  EXPECT_EQ(CommandOfKeyEvent(press)->command, Hint);
  EXPECT_EQ(CommandOfKeyEvent(press)->phase, Phase::Pressed);
  EXPECT_EQ(CommandOfKeyEvent(repeat)->phase, Phase::Repeated);
  EXPECT_FALSE(CommandOfKeyEvent(repeat_release)) << "the key is still held";
  EXPECT_EQ(CommandOfKeyEvent(release)->phase, Phase::Released);
  EXPECT_FALSE(CommandOfKeyEvent(other));
}

// The arrows walk a row of choices and stop at its ends; from none chosen, the first step
// reaches the first or the last.
TEST(StepAmong, ArrowsWalkARowOfChoicesAndStopAtItsEnds) {
  struct Case {
    std::optional<int> from;
    Command arrow;
    int lands_on;
  };
  // Over a row of three choices, starting from none chosen, Right and Down land on the first (0)
  // and Left and Up on the last (2); from an end, a step further stays on that end.
  const Case cases[] = {
      {std::nullopt, Command::Right, 0},
      {std::nullopt, Command::Left, 2},
      {std::nullopt, Command::Down, 0},
      {std::nullopt, Command::Up, 2},
      {0, Command::Right, 1},
      {1, Command::Left, 0},
      {2, Command::Right, 2},
      {0, Command::Left, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepAmong(c.from, StepOf(c.arrow), 3), c.lands_on)
        << c.from.value_or(-1) << " " << static_cast<int>(c.arrow);
  }
  // A command that is not a direction gives a step of 0.
  EXPECT_EQ(StepOf(Command::Confirm), 0);
}

TEST(ControllerTable, ButtonsGiveTheKeysCommands) {
  // The pad's buttons reuse the keyboard's commands, and both stick clicks give ReadBoard; Other
  // stands for any button without a command.
  const std::vector<std::pair<PadButton, std::optional<Command>>> cases = {
      {PadButton::DpadLeft, Left},       {PadButton::DpadRight, Right},
      {PadButton::DpadUp, Up},           {PadButton::DpadDown, Down},
      {PadButton::South, Confirm},       {PadButton::East, Cancel},
      {PadButton::West, Hint},           {PadButton::North, WaitWindow},
      {PadButton::Back, AboutWindow},    {PadButton::Start, ReadStanding},
      {PadButton::LeftStick, ReadBoard}, {PadButton::RightStick, ReadBoard},
      {PadButton::Other, std::nullopt}};
  for (const auto& [button, command] : cases) {
    EXPECT_EQ(CommandOfPadButton(button), command) << static_cast<int>(button);
  }
}

TEST(ControllerTable, StickDirectionHasADeadZoneAndHoldsUntilWellBack) {
  struct Case {
    std::optional<Command> held;
    int x, y;
    std::optional<Command> expected;
  };
  // Cases are read as held direction, stick x and y, then the direction expected; y grows
  // downward, so -32768 is Up.
  const std::vector<Case> cases = {
      {std::nullopt, 0, 0, std::nullopt},
      {std::nullopt, 9000, -12000, std::nullopt},  // inside the dead zone
      {std::nullopt, 32767, 0, Right},
      {std::nullopt, -32768, 0, Left},
      {std::nullopt, 0, -32768, Up},
      {std::nullopt, 0, 32767, Down},
      {std::nullopt, 20000, 26000, Down},  // the stronger pull
      {std::nullopt, -kStickPress, 0, Left},
      {std::nullopt, -(kStickPress - 1), 0, std::nullopt},
      {Right, kStickPress - 1, 0, Right},  // past the release line still
      {Right, kStickRelease, 0, Right},
      {Right, kStickRelease - 1, 0, std::nullopt},
      {Right, 20000, 25000, Down},  // another direction takes over only by pulling harder
      {Right, 25000, 20000, Right},
      {Up, 0, 20000, Down},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StickDirection(c.held, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

class PadCommandsTest : public ::testing::Test {
 protected:
  // Each builder sets only the fields its kind of event uses, plus the pad number.
  static PadEvent Button(int pad, PadButton button, bool down) {
    PadEvent event;
    event.kind = PadEvent::Kind::Button;
    event.pad = pad;
    event.button = button;
    event.down = down;
    return event;
  }
  static PadEvent Stick(int pad, PadAxis axis, int value) {
    PadEvent event;
    event.kind = PadEvent::Kind::Axis;
    event.pad = pad;
    event.axis = axis;
    event.value = value;
    return event;
  }
  static PadEvent Detached(int pad) {
    PadEvent event;
    event.kind = PadEvent::Kind::Detached;
    event.pad = pad;
    return event;
  }
  // std::exchange hands back what was collected and empties it, so each check sees only the
  // commands since the last Take.
  std::vector<std::pair<Command, Phase>> Take() { return std::exchange(got_, {}); }
  int Repeats() const {
    int repeats = 0;
    for (const auto& [command, phase] : got_) repeats += phase == Phase::Repeated;
    return repeats;
  }
  // Repeats arrive only while the Qt event loop runs, so this spins it until n repeats are
  // collected or 5 seconds pass; it does not fail on timeout itself, and the caller's assertion
  // does.
  void WaitForRepeats(int n) {
    PollUntil(std::chrono::seconds(5), [&] {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
      return Repeats() >= n;
    });
  }

  std::vector<std::pair<Command, Phase>> got_;
  // Declared after got_, so it is destroyed before the vector its callback fills.
  PadCommands pad_{[this](CommandEvent event) { got_.emplace_back(event.command, event.phase); }};
};

TEST_F(PadCommandsTest, ButtonsPressAndReleaseTheirCommandsOnce) {
  pad_.Take(Button(1, PadButton::South, true));
  // The same pressed state reported again must give no second Pressed.
  pad_.Take(Button(1, PadButton::South, true));  // the same state reported again
  pad_.Take(Button(1, PadButton::West, true));
  pad_.Take(Button(1, PadButton::West, false));
  pad_.Take(Button(1, PadButton::Other, true));  // no command
  pad_.Take(Button(1, PadButton::South, false));
  const std::vector<std::pair<Command, Phase>> expected = {{Confirm, Phase::Pressed},
                                                           {Hint, Phase::Pressed},
                                                           {Hint, Phase::Released},
                                                           {Confirm, Phase::Released}};
  EXPECT_EQ(Take(), expected);
  // Pressing South and West started no repeat.
  EXPECT_FALSE(pad_.repeating()) << "only directions repeat";
}

TEST_F(PadCommandsTest, AHeldDirectionRepeatsUntilLetGo) {
  pad_.Take(Button(1, PadButton::DpadDown, true));
  EXPECT_EQ(Take(), (std::vector<std::pair<Command, Phase>>{{Down, Phase::Pressed}}));
  WaitForRepeats(2);
  const auto held = Take();
  ASSERT_GE(held.size(), 2u);
  // Every command gathered while the direction is held must be a Repeated Down, with no fresh
  // Pressed.
  for (const auto& step : held) EXPECT_EQ(step, std::pair(Down, Phase::Repeated));
  pad_.Take(Button(1, PadButton::DpadDown, false));
  EXPECT_EQ(Take(), (std::vector<std::pair<Command, Phase>>{{Down, Phase::Released}}));
  EXPECT_FALSE(pad_.repeating());
}

TEST_F(PadCommandsTest, TheStickPressesAndReleasesDirections) {
  pad_.Take(Stick(1, PadAxis::LeftX, 30000));
  // x rises from 30000 to 31000 and the direction is still Right, so nothing new is sent.
  pad_.Take(Stick(1, PadAxis::LeftX, 31000));   // still right: nothing new
  // Up pulls harder than the held Right, so the expected order is Right released first, then Up
  // pressed.
  pad_.Take(Stick(1, PadAxis::LeftY, -32768));  // up pulls harder
  // Centring x changes nothing while Up is held.
  pad_.Take(Stick(1, PadAxis::LeftX, 0));
  // y at -3000 is short of the release line, which lets go of Up.
  pad_.Take(Stick(1, PadAxis::LeftY, -3000));
  const std::vector<std::pair<Command, Phase>> expected = {{Right, Phase::Pressed},
                                                           {Right, Phase::Released},
                                                           {Up, Phase::Pressed},
                                                           {Up, Phase::Released}};
  EXPECT_EQ(Take(), expected);
  EXPECT_FALSE(pad_.repeating());
}

// Two controllers at once: each holds its own buttons, and a pulled-out one lets go of what it
// held, the hint and a direction included, and stops its repeat.
TEST_F(PadCommandsTest, ControllersHoldTheirOwnAndLetGoWhenPulledOut) {
  pad_.Take(Button(1, PadButton::West, true));
  pad_.Take(Button(2, PadButton::West, true));
  pad_.Take(Stick(1, PadAxis::LeftX, -32768));
  // Clears the two Hint presses and the Left press so that only what follows is checked.
  Take();
  // Releasing pad 2's West gives Hint Released even though pad 1 still holds West, since each
  // pad's buttons are tracked apart.
  pad_.Take(Button(2, PadButton::West, false));
  EXPECT_EQ(Take(), (std::vector<std::pair<Command, Phase>>{{Hint, Phase::Released}}));
  EXPECT_TRUE(pad_.repeating()) << "the first pad's stick is still held";
  pad_.Take(Detached(1));
  const auto let_go = Take();
  EXPECT_EQ(let_go.size(), 2u);
  // The two releases are looked for by find rather than in order, since the order they come in is
  // not checked.
  EXPECT_NE(std::ranges::find(let_go, std::pair(Hint, Phase::Released)), let_go.end());
  EXPECT_NE(std::ranges::find(let_go, std::pair(Left, Phase::Released)), let_go.end());
  EXPECT_FALSE(pad_.repeating());
  // Detaching a pad that is already gone must send nothing.
  pad_.Take(Detached(1));
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace pikarin::input
