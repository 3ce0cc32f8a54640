/*
 * Attaches an SDL virtual joystick typed as a game controller with every standard button and axis,
 * then opens it and feeds button and axis states into it. Detaching closes the handle, then finds
 * the device again by instance ID and removes it. The setters and Detach do nothing when attaching
 * failed.
 */
#include "support/virtual_pad.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace pikarin {

VirtualPad::VirtualPad() {
  SDL_VirtualJoystickDesc description;
  // Zeroing leaves every field not set below at zero.
  SDL_zero(description);
  description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  description.naxes = SDL_CONTROLLER_AXIS_MAX;
  description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  // Every button and axis of the standard layout, so SDL maps the pad onto it by itself.
  description.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  description.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  description.name = "test pad";
  const int index = SDL_JoystickAttachVirtualEx(&description);
  // On failure joystick_ stays null, so attached() reports false and every other call does
  // nothing.
  if (index < 0) return;
  id_ = SDL_JoystickGetDeviceInstanceID(index);
  joystick_ = SDL_JoystickOpen(index);
}

VirtualPad::~VirtualPad() {
  Detach();
}

void VirtualPad::SetButton(SDL_GameControllerButton button, bool down) {
  if (joystick_ != nullptr) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
}

void VirtualPad::SetAxis(SDL_GameControllerAxis axis, int value) {
  // The value is narrowed to Sint16, so it must lie within -32768..32767.
  if (joystick_ != nullptr) SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
}

void VirtualPad::Detach() {
  if (joystick_ == nullptr) return;
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  // Device indices can shift after attaching, so the pad is found again by its instance ID rather
  // than by its old index.
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == id_) {
      SDL_JoystickDetachVirtual(index);
      break;
    }
  }
}

}  // namespace pikarin
