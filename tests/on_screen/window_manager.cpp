/*
 * Starts openbox in a forked child on the given display and blocks until openbox frames a probe
 * window. When the fork, the connection or the start fails, it records an error instead. Report
 * and the destructor both reap the child, and ended_ keeps either of them from waiting on it
 * twice.
 */
#include "window_manager.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "x_properties.h"
#include "x_server.h"

namespace pikarin {

WindowManager::WindowManager(const std::string& display) {
  // Taken before fork, so the child gets the test's pid.
  const pid_t test = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    EndWithParent(test);
    setenv("DISPLAY", display.c_str(), 1);
    // No session manager to talk to; the default configuration of the package.
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    // execlp returns only when it fails; _exit then leaves the child without running the exit
    // handlers it shares with the test process.
    _exit(127);
  }
  if (pid_ < 0) {
    error_ = "fork failed";
    return;
  }
  // openbox announces itself on the root window early in its start, but takes windows in only
  // once it has started: a window of our own shows when it does (it gets a frame).
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const XProperties x(display);
  if (xcb_connection_has_error(connection) != 0 || !x.connected()) {
    xcb_disconnect(connection);
    error_ = "no connection to " + display;
    return;
  }
  const xcb_window_t probe = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, x.root(), 0, 0, 10, 10, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_map_window(connection, probe);
  xcb_flush(connection);
  bool managing = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!managing && std::chrono::steady_clock::now() < deadline) {
    managing = x.Values(probe, "_NET_FRAME_EXTENTS").has_value();
    int status = 0;
    // Reaping here catches an openbox that quits early. pid_ becomes -1, so Report and the
    // destructor leave the child alone.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = "openbox ended at once (is the openbox package installed?)";
      break;
    }
    if (!managing) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The probe is destroyed whether or not openbox came up.
  xcb_destroy_window(connection, probe);
  xcb_flush(connection);
  xcb_disconnect(connection);
  // The timeout message goes in only when nothing earlier set an error, so a failure already found
  // is kept.
  if (!managing && error_.empty()) error_ = "openbox did not take windows in within 30 s";
}

std::string WindowManager::Report() {
  std::string report = "--- the window manager (openbox, pid " + std::to_string(pid_) + "): ";
  // The child is reaped at most once, and end_status_ keeps how it ended for later reports.
  if (pid_ > 0 && !ended_ && waitpid(pid_, &end_status_, WNOHANG) == pid_) ended_ = true;
  if (pid_ <= 0) return report + "not running: " + error_ + "\n";
  return report + (ended_ ? "ended, " + DescribeEnd(end_status_) : std::string("running")) + "\n";
}

WindowManager::~WindowManager() {
  if (pid_ <= 0 || ended_) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // The wait is retried when a signal interrupts it, so the child is reaped before the object is
  // gone.
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace pikarin
