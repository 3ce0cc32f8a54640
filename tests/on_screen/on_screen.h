#pragma once

#include <string>

namespace pikarin {

// The display of the X server that the on-screen test program started.
const std::string& TestDisplay();

// How an on-screen test program sets up its screen before its tests run.
struct OnScreenSetUp {
  const char* tests;  // what the tests are, for the errors: "on-screen tests"
  // openbox manages the X server, and the application is set up as the game sets itself up
  // (name, desktop entry, fonts): what a window manager reads of the windows comes from both.
  bool window_manager = false;
};

// The main of an on-screen test program: starts an X server of its own (and a window manager
// when asked), points Qt's X11 platform at it and runs the tests there. Listing the tests needs
// none of that.
int RunOnScreenTests(int argc, char** argv, const OnScreenSetUp& set_up);

}  // namespace pikarin
