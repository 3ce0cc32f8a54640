// Test programs that show the game's windows in a Wayland desktop's compositor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "compositor.h"
#include "platform/application.h"
#include "platform/audio_device.h"
#include "platform/window_system.h"

namespace pikarin {

namespace {

Compositor* g_compositor = nullptr;
std::string g_start_up_errors;

class ReportOnFailure : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& test) override {
    if (test.result()->Failed() && g_compositor != nullptr) {
      fprintf(stderr, "%s", g_compositor->Report().c_str());
      fflush(stderr);
    }
  }
};

bool Listing(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
  }
  return false;
}

}  // namespace

CapturedErrors::CapturedErrors() {
  std::string name = (std::filesystem::temp_directory_path() / "pikarin-stderr-XXXXXX").string();
  const int file = mkstemp(name.data());
  if (file < 0) return;
  name_ = name;
  fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  dup2(file, STDERR_FILENO);
  close(file);
}

CapturedErrors::~CapturedErrors() {
  Restore();
  if (!name_.empty()) unlink(name_.c_str());
}

std::string CapturedErrors::Text() {
  Restore();
  std::ifstream file(name_);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void CapturedErrors::Restore() {
  if (saved_ < 0) return;
  fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
}

Compositor& TestCompositor() {
  return *g_compositor;
}

const std::string& StartUpErrors() {
  return g_start_up_errors;
}

int RunInCompositor(int argc, char** argv, Compositor::X11 x11) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // As for the X11 screen tests: no desktop portal on the test's bus to wait for.
  setenv("QT_NO_XDG_DESKTOP_PORTAL", "1", 0);
  const bool listing = Listing(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  if (listing) return RUN_ALL_TESTS();
  const auto compositor = std::make_unique<Compositor>(x11);
  if (!compositor->running()) {
    fprintf(stderr, "no compositor for the tests: %s\n", compositor->error().c_str());
    return 1;
  }
  g_compositor = compositor.get();
  testing::UnitTest::GetInstance()->listeners().Append(new ReportOnFailure);
  compositor->EnterSession();
  int result = 0;
  {
    // As the game's main does it.
    auto errors = std::make_unique<CapturedErrors>();
    platform::ChooseWindowSystem();
    QApplication app(argc, argv);
    platform::ForgetWindowSystemChoice();
    platform::SetUpApplication();
    g_start_up_errors = errors->Text();
    errors.reset();
    result = RUN_ALL_TESTS();
    platform::CloseAudioDevice();
  }
  g_compositor = nullptr;
  return result;
}

}  // namespace pikarin

// As for the X11 screen tests: libdbus keeps its connection's buffers until the process ends.
// Qt's Wayland plugin (6.4) leaves some of its Wayland objects to the process's end too: the
// leak checker of a sanitizer build finds ten of 80 bytes, made in libwayland-client. Not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libwayland-client.so\n";
}
