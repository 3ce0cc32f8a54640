// These tests look at a real screen: they start their own X server and show the game's windows
// on it through Qt's X11 platform, whatever platform the other tests use.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "on_screen.h"
#include "platform/application.h"
#include "platform/audio_device.h"
#include "window_manager.h"
#include "x_server.h"

namespace pikarin {

namespace {

std::string g_display;
XServer* g_server = nullptr;
WindowManager* g_window_manager = nullptr;

// What the test's X server (and window manager) are doing now, on standard error.
void ReportScreen() {
  std::string report = g_server != nullptr ? g_server->Report() : std::string();
  if (g_window_manager != nullptr) report += g_window_manager->Report();
  fprintf(stderr, "%s", report.c_str());
  fflush(stderr);
}

// A test that fails tells what its X server was doing at that moment.
class ReportOnFailure : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& test) override {
    if (test.result()->Failed()) ReportScreen();
  }
};

// Qt ends the program when it cannot use the display ("could not connect to display", then a
// fatal message): the report goes out before it does.
QtMessageHandler g_qt_handler = nullptr;
void ReportBeforeFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) ReportScreen();
  g_qt_handler(type, context, message);
}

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

int RunOnScreenTests(int argc, char** argv, const OnScreenSetUp& set_up) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Qt 6.8 asks the desktop portal about itself as it starts and frees what it asked with only
  // when the answer comes, which, with no portal on the test's bus, can outlast the tests: the
  // leak checker of a sanitizer build then reports it. The tests use nothing of the portal.
  setenv("QT_NO_XDG_DESKTOP_PORTAL", "1", 0);
  // Before gtest takes its own flags out of the arguments.
  const bool listing = Listing(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests (the build does) needs no screen and no Qt at all.
  if (listing) return RUN_ALL_TESTS();
  const auto server = std::make_unique<XServer>();
  if (server->display().empty()) {
    fprintf(stderr, "no X server for the %s: %s\n", set_up.tests, server->error().c_str());
    return 1;
  }
  std::unique_ptr<WindowManager> window_manager;
  if (set_up.window_manager) {
    window_manager = std::make_unique<WindowManager>(server->display());
    if (!window_manager->running()) {
      fprintf(stderr, "no window manager for the %s: %s\n%s", set_up.tests,
              window_manager->error().c_str(), server->Report().c_str());
      return 1;
    }
  }
  g_display = server->display();
  g_server = server.get();
  g_window_manager = window_manager.get();
  testing::UnitTest::GetInstance()->listeners().Append(new ReportOnFailure);
  g_qt_handler = qInstallMessageHandler(ReportBeforeFatal);
  setenv("DISPLAY", g_display.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int result = 0;
  {
    QApplication app(argc, argv);
    if (set_up.window_manager) platform::SetUpApplication();
    result = RUN_ALL_TESTS();
    platform::CloseAudioDevice();
  }
  qInstallMessageHandler(g_qt_handler);
  g_server = nullptr;
  g_window_manager = nullptr;
  return result;
}

}  // namespace pikarin

// Qt's X11 and accessibility parts talk to the session bus through libdbus, which keeps its
// connection's buffers until the process ends; a sanitizer build's leak checker reports them at
// exit, also when the build lists the tests (where no test environment applies). Not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
