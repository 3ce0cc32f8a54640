// The GNOME session tests: mutter, headless, with its XWayland, and the game's windows in it.
#include "compositor.h"

int main(int argc, char** argv) {
  return pikarin::RunInCompositor(argc, argv, pikarin::Compositor::X11::XWayland);
}
