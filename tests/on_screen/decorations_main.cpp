// The window decorations tests: their own X server with a real window manager (openbox) on it,
// and the game's windows shown there through Qt's X11 platform, set up as the game sets itself up.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "on_screen.h"
#include "platform/application.h"
#include "platform/audio_device.h"
#include "window_manager.h"
#include "x_server.h"

namespace pikarin {

namespace {

std::string g_display;

bool Listing(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
  }
  return false;
}

}  // namespace

const std::string& TestDisplay() {
  return g_display;
}

void SetTestDisplay(std::string display) {
  g_display = std::move(display);
}

}  // namespace pikarin

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time needs no screen.
  std::unique_ptr<pikarin::XServer> server;
  std::unique_ptr<pikarin::WindowManager> window_manager;
  if (pikarin::Listing(argc, argv)) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else {
    server = std::make_unique<pikarin::XServer>();
    if (server->display().empty()) {
      fprintf(stderr, "no X server for the decorations tests: %s\n", server->error().c_str());
      return 1;
    }
    window_manager = std::make_unique<pikarin::WindowManager>(server->display());
    if (!window_manager->running()) {
      fprintf(stderr, "no window manager for the decorations tests: %s\n",
              window_manager->error().c_str());
      return 1;
    }
    pikarin::SetTestDisplay(server->display());
    setenv("DISPLAY", server->display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    pikarin::platform::SetUpApplication();
    result = RUN_ALL_TESTS();
    pikarin::platform::CloseAudioDevice();
  }
  return result;
}
