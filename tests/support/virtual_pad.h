#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

namespace pikarin {

// A game controller made by the test: SDL's virtual joystick in the standard layout, which its
// GameController API takes for a real pad. Buttons and axes set here reach the game the way a
// real pad's do, through SDL's events, the next time SDL is asked. Needs SDL's joystick support
// started (the game's controllers do that). Pulled out when destroyed.
class VirtualPad {
 public:
  VirtualPad();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool attached() const { return joystick_ != nullptr; }
  void SetButton(SDL_GameControllerButton button, bool down);
  void SetAxis(SDL_GameControllerAxis axis, int value);
  // Pulls it out now.
  void Detach();

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

}  // namespace pikarin
