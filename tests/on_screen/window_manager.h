// A real window manager (openbox) on a test's X server, so that tests see the decorations,
// actions and states it gives our windows.
#pragma once

#include <sys/types.h>

#include <string>

namespace pikarin {

// Starts openbox on `display` and waits until it manages the screen; stops it when destroyed.
class WindowManager {
 public:
  explicit WindowManager(const std::string& display);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  bool running() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Whether openbox still runs, for a test that failed: a window manager gone leaves the
  // windows without frames, and no window active.
  std::string Report();

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int end_status_ = 0;
  std::string error_;
};

}  // namespace pikarin
