/*
 * Turns controller reports into the same press, repeat and release commands the keyboard gives.
 * Take keeps one PadState per controller number, ignores repeated button reports, and reduces the
 * left stick to at most one held direction through StickDirection's two thresholds. Each change
 * goes through Begin and End, which hand a CommandEvent to the deliver callback. Begin also arms
 * the single-shot repeat timer for a direction, and Repeat keeps sending Repeated events for the
 * last-pressed direction until End or LetGo stops it.
 */
#include "input/controller_table.h"

#include <algorithm>
#include <array>

namespace pikarin::input {
namespace {

bool IsDirection(Command command) {
  return command == Command::Left || command == Command::Right || command == Command::Up ||
         command == Command::Down;
}

}  // namespace

std::optional<Command> CommandOfPadButton(PadButton button) {
  switch (button) {
    case PadButton::DpadLeft:
      return Command::Left;
    case PadButton::DpadRight:
      return Command::Right;
    case PadButton::DpadUp:
      return Command::Up;
    case PadButton::DpadDown:
      return Command::Down;
    case PadButton::South:
      return Command::Confirm;
    case PadButton::East:
      return Command::Cancel;
    case PadButton::West:
      return Command::Hint;
    case PadButton::North:
      return Command::WaitWindow;
    case PadButton::Back:
      return Command::AboutWindow;
    case PadButton::Start:
      return Command::ReadStanding;
    case PadButton::LeftStick:
    case PadButton::RightStick:
      return Command::ReadBoard;
    case PadButton::Other:
      return std::nullopt;
  }
  return std::nullopt;
}

// Each direction's pull is the axis value signed so that pushing that way is positive. With Right
// held, x=12000, y=0 keeps Right, since it is over 10000 though under 16000. Adding y=17000
// switches to Down, which passes the press line and beats Right's 12000. Going back to x=9000, y=0
// lets go.
std::optional<Command> StickDirection(std::optional<Command> held, int x, int y) {
  const std::array<std::pair<Command, int>, 4> pulls = {
      {{Command::Left, -x}, {Command::Right, x}, {Command::Up, -y}, {Command::Down, y}}};
  auto pull_of = [&](Command command) {
    return std::ranges::find_if(pulls, [&](const auto& p) { return p.first == command; })->second;
  };
  // On a tie, max_element keeps the earliest of Left, Right, Up and Down. A tie with the held
  // direction keeps the held one, because switching needs a strictly stronger pull.
  const auto strongest = *std::ranges::max_element(
      pulls, [](const auto& a, const auto& b) { return a.second < b.second; });
  const bool held_stays = held && pull_of(*held) >= kStickRelease;
  if (strongest.second >= kStickPress && (!held_stays || strongest.second > pull_of(*held))) {
    return strongest.first;
  }
  if (held_stays) return held;
  return std::nullopt;
}

PadCommands::PadCommands(Deliver deliver) : deliver_(std::move(deliver)) {
  repeat_timer_.setSingleShot(true);
  connect(&repeat_timer_, &QTimer::timeout, this, [this] { Repeat(); });
}

void PadCommands::Take(const PadEvent& event) {
  switch (event.kind) {
    case PadEvent::Kind::Attached:
      pads_[event.pad];
      return;
    case PadEvent::Kind::Detached:
      // The releases are delivered before the state is erased, so nothing stays down for a
      // pulled-out controller. For an unknown pad number, LetGo returns at once.
      LetGo(event.pad);
      pads_.erase(event.pad);
      return;
    case PadEvent::Kind::Button: {
      PadState& state = pads_[event.pad];
      const std::optional<Command> command = CommandOfPadButton(event.button);
      // A report of the state it already has (it comes again on some pads) is no new press.
      const bool was_down = state.held.contains(event.button);
      if (event.down == was_down) return;
      if (event.down) {
        state.held.insert(event.button);
      } else {
        state.held.erase(event.button);
      }
      if (!command) return;
      if (event.down) {
        Begin(event.pad, *command);
      } else {
        End(event.pad, *command);
      }
      return;
    }
    case PadEvent::Kind::Axis: {
      PadState& state = pads_[event.pad];
      if (event.axis == PadAxis::LeftX) {
        state.stick_x = event.value;
      } else if (event.axis == PadAxis::LeftY) {
        state.stick_y = event.value;
      } else {
        return;
      }
      // A change of direction ends the old one before beginning the new, so the receiver sees
      // Released, then Pressed.
      const std::optional<Command> before = state.stick;
      state.stick = StickDirection(before, state.stick_x, state.stick_y);
      if (state.stick == before) return;
      if (before) End(event.pad, *before);
      if (state.stick) Begin(event.pad, *state.stick);
      return;
    }
  }
}

void PadCommands::Begin(int pad, Command command) {
  if (IsDirection(command)) {
    // A newer direction takes over the repeat from any earlier one, even one on another
    // controller.
    repeating_ = std::pair(pad, command);
    repeat_timer_.start(kRepeatDelay);
  }
  deliver_({command, Phase::Pressed});
}

void PadCommands::End(int pad, Command command) {
  // Ending a direction that is not the repeating one leaves the repeat running. An earlier
  // direction still held does not start repeating again.
  if (repeating_ == std::pair(pad, command)) {
    repeating_.reset();
    repeat_timer_.stop();
  }
  deliver_({command, Phase::Released});
}

void PadCommands::Repeat() {
  if (!repeating_) return;
  repeat_timer_.start(kRepeatInterval);
  deliver_({repeating_->second, Phase::Repeated});
}

void PadCommands::LetGo(int pad) {
  const auto found = pads_.find(pad);
  if (found == pads_.end()) return;
  PadState& state = found->second;
  // The set is emptied and the stick reset, so later reports under the same number start with
  // nothing held.
  const std::set<PadButton> held = std::exchange(state.held, {});
  for (PadButton button : held) {
    if (const std::optional<Command> command = CommandOfPadButton(button)) End(pad, *command);
  }
  if (const std::optional<Command> stick = std::exchange(state.stick, std::nullopt)) {
    End(pad, *stick);
  }
  state.stick_x = 0;
  state.stick_y = 0;
}

}  // namespace pikarin::input
