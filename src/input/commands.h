#pragma once

#include <optional>

namespace pikarin::input {

// What a player asks of the game, whichever device it came from. The keys and the game
// controllers each have one table that turns their input into these (key_table.h,
// controller_table.h); the windows act on commands and never ask which device sent them.
enum class Command {
  Left,
  Right,
  Up,
  Down,
  Home,          // the cursor to the top-left square
  Confirm,       // the lit button, reading on, the cursor's square, OK
  Cancel,        // the quit question, closing a window, No
  Hint,          // held: the squares the side to move can play
  WaitWindow,    // ウェイト設定
  AboutWindow,   // ヘルプ参照
  ReadBoard,     // a screen reader says the whole board
  ReadStanding,  // a screen reader says the counts, whose turn it is and the last moves
  ChooseFast,    // the wait window's three choices
  ChooseNormal,
  ChooseSlow,
};

// A command starts when its key or button goes down, repeats while a direction is held, and
// ends when it is let go; most windows act on the start alone.
enum class Phase { Pressed, Repeated, Released };

struct CommandEvent {
  Command command;
  Phase phase = Phase::Pressed;

  bool starts() const { return phase == Phase::Pressed; }
  bool repeats() const { return phase == Phase::Repeated; }
  bool ends() const { return phase == Phase::Released; }
  // Pressed or repeated: what a window acts on for a command that means a single step.
  bool steps() const { return phase != Phase::Released; }
};

// An arrow as a step through a row of choices: Left and Up go back (-1), Right and Down on (+1);
// 0 for any other command.
constexpr int StepOf(Command command) {
  switch (command) {
    case Command::Left:
    case Command::Up:
      return -1;
    case Command::Right:
    case Command::Down:
      return 1;
    default:
      return 0;
  }
}

// The choice a step lands on among `count` choices from choice `from` (nullopt: none chosen yet,
// when the first step reaches the first choice or the last). The walk stops at either end.
constexpr int StepAmong(std::optional<int> from, int step, int count) {
  const int at = from ? *from : step > 0 ? -1 : count;
  const int to = at + step;
  return to < 0 ? 0 : to > count - 1 ? count - 1 : to;
}

// A window that acts on commands. Returns whether it took the command; one it leaves is handled
// as the window's kind of widget handles its key (Qt's own dialog behaviour, say).
class CommandTaker {
 public:
  virtual bool TakeCommand(CommandEvent event) = 0;

 protected:
  ~CommandTaker() = default;
};

}  // namespace pikarin::input
