/* Plugs a game controller into the game for bench/game_figures.sh, where no real one can be:
 * preloaded into the game, it lets SDL start its controller support as usual, then attaches
 * SDL's virtual joystick in the standard layout, which the game takes for a pad plugged in at
 * start-up. The pad is left untouched, as one lying on the sofa. Built by the script itself. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>

int SDL_InitSubSystem(Uint32 flags) {
  int (*real)(Uint32) = (int (*)(Uint32))dlsym(RTLD_NEXT, "SDL_InitSubSystem");
  const int result = real(flags);
  if (result == 0 && (flags & SDL_INIT_GAMECONTROLLER) != 0) {
    SDL_VirtualJoystickDesc pad;
    SDL_zero(pad);
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    pad.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    pad.name = "bench pad";
    SDL_JoystickAttachVirtualEx(&pad);
  }
  return result;
}
