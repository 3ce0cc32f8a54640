// The window decorations tests: their own X server with a real window manager (openbox) on it,
// and the game's windows shown there, set up as the game sets itself up.
#include "on_screen.h"

int main(int argc, char** argv) {
  return pikarin::RunOnScreenTests(argc, argv,
                                   {.tests = "decorations tests", .window_manager = true});
}
