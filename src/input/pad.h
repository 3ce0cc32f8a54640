#pragma once

namespace pikarin::input {

// A game controller's input in the standard layout's terms (buttons by where they sit), as the
// platform reports it; the controller table turns it into commands.
enum class PadButton {
  South,  // A on most pads
  East,   // B
  West,   // X
  North,  // Y
  Back,   // Back, Select, Share, −
  Start,
  LeftStick,   // the left stick pressed in
  RightStick,  // the right stick pressed in
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Other,
};

enum class PadAxis { LeftX, LeftY, Other };

struct PadEvent {
  enum class Kind { Attached, Detached, Button, Axis };
  Kind kind = Kind::Button;
  int pad = 0;  // which controller, while it stays attached
  PadButton button = PadButton::Other;
  bool down = false;  // for a button
  PadAxis axis = PadAxis::Other;
  int value = 0;  // for an axis: −32768 (left, up) to 32767 (right, down)
};

}  // namespace pikarin::input
