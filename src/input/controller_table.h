#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "input/commands.h"
#include "input/pad.h"

namespace pikarin::input {

// The controller table: which command each button of the standard layout gives (none for the
// others). The D-pad gives the arrows, A Return, B Escape, X the held hint, Y the wait window,
// Back the about window, Start the match's standing and either stick pressed in the board.
std::optional<Command> CommandOfPadButton(PadButton button);

// The stick counts as a direction only once pushed past about half its travel, and lets go of
// it only once back under a third, so a stick resting near the edge of the dead zone does not
// flicker between held and let go.
inline constexpr int kStickPress = 16000;
inline constexpr int kStickRelease = 10000;

// The direction the left stick at (x, y) gives, given the one it gave before (`held`): the
// strongest pull past the press line, else the held one while it stays past the release line.
std::optional<Command> StickDirection(std::optional<Command> held, int x, int y);

// Turns the reports of any number of controllers into commands, as the keyboard gives them: a
// press, repeats of a held direction, and a release. A controller pulled out lets go of
// whatever it held.
class PadCommands : public QObject {
 public:
  using Deliver = std::function<void(CommandEvent)>;

  // A held direction repeats after this long, then at this pace, as a held arrow key does on
  // a common desktop; a little slower, so that a square at a time is easy to hit.
  static constexpr std::chrono::milliseconds kRepeatDelay{400};
  static constexpr std::chrono::milliseconds kRepeatInterval{100};

  explicit PadCommands(Deliver deliver);

  void Take(const PadEvent& event);

  bool repeating() const { return repeat_timer_.isActive(); }

 private:
  struct PadState {
    std::set<PadButton> held;
    int stick_x = 0;
    int stick_y = 0;
    std::optional<Command> stick;
  };

  void Begin(int pad, Command command);
  void End(int pad, Command command);
  void Repeat();
  void LetGo(int pad);

  Deliver deliver_;
  std::map<int, PadState> pads_;
  QTimer repeat_timer_;
  // The controller and direction that repeat while held: the last one pressed.
  std::optional<std::pair<int, Command>> repeating_;
};

}  // namespace pikarin::input
