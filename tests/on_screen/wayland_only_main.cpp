// The Wayland-only session tests: mutter, headless, without XWayland.
#include "compositor.h"

int main(int argc, char** argv) {
  return pikarin::RunInCompositor(argc, argv, pikarin::Compositor::X11::None);
}
