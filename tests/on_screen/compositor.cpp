#include "compositor.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "x_server.h"

namespace pikarin {

namespace {

// mutter with its XWayland takes a few seconds on a loaded machine (a sanitizer build's tests
// beside it): it starts the X server before it runs the session's first program.
constexpr std::chrono::seconds kStartTimeout{60};

// The session's first program: tells the test the session's displays and bus, then stays as long as
// the test program runs (mutter ends with it). Checked once a second, also when the test crashes.
constexpr const char* kReporter =
    "printf 'session %s %s %s %s\\n' \"$WAYLAND_DISPLAY\" \"${DISPLAY:--}\" \"${XAUTHORITY:--}\" "
    "\"$DBUS_SESSION_BUS_ADDRESS\"; "
    "exec tail --pid=\"$1\" -f /dev/null >/dev/null";

}  // namespace

Compositor::Compositor(X11 x11) {
  std::string runtime =
      (std::filesystem::temp_directory_path() / "pikarin-compositor-XXXXXX").string();
  if (mkdtemp(runtime.data()) == nullptr) {
    error_ = "no runtime folder in " + runtime;
    return;
  }
  runtime_dir_ = runtime;  // made with mode 0700, as a session's runtime folder must be
  log_ = runtime_dir_ + "/mutter.log";
  int report[2];
  if (pipe(report) != 0) {
    error_ = "pipe failed";
    return;
  }
  const pid_t test = getpid();
  const std::string test_pid = std::to_string(test);
  const std::string socket = "pikarin-wayland";
  pid_ = fork();
  if (pid_ == 0) {
    EndWithParent(test);
    // One process group for the bus, mutter, its XWayland and the reporter: ended together.
    setpgid(0, 0);
    close(report[0]);
    dup2(report[1], STDOUT_FILENO);
    close(report[1]);
    const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0) dup2(log, STDERR_FILENO);
    setenv("XDG_RUNTIME_DIR", runtime_dir_.c_str(), 1);
    // Settings in memory: nothing of the machine's own desktop settings is read or written.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XAUTHORITY");
    const std::string wayland_display = "--wayland-display=" + socket;
    if (x11 == X11::XWayland) {
      execlp("dbus-run-session", "dbus-run-session", "--", "mutter", "--wayland", "--headless",
             "--virtual-monitor", "1280x1024", wayland_display.c_str(), "--", "sh", "-c", kReporter,
             "reporter", test_pid.c_str(), static_cast<char*>(nullptr));
    } else {
      execlp("dbus-run-session", "dbus-run-session", "--", "mutter", "--wayland", "--headless",
             "--no-x11", "--virtual-monitor", "1280x1024", wayland_display.c_str(), "--", "sh",
             "-c", kReporter, "reporter", test_pid.c_str(), static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  close(report[1]);
  if (pid_ < 0) {
    close(report[0]);
    error_ = "fork failed";
    return;
  }
  setpgid(pid_, pid_);  // also here: whichever runs first
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  bool done = false;
  while (!done) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd wait_for{report[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&wait_for, 1, static_cast<int>(left.count())) <= 0) break;
    char c = 0;
    if (read(report[0], &c, 1) != 1) break;  // mutter ended
    if (c != '\n') {
      line += c;
    } else if (line.starts_with("session ")) {
      done = true;
    } else {
      line.clear();  // mutter's own output
    }
  }
  // Kept open while the session runs: a write to a pipe without a reader would end the writer.
  report_ = report[0];
  if (!done) {
    if (waitpid(pid_, &end_status_, WNOHANG) == pid_) ended_ = true;
    if (ended_ && WIFEXITED(end_status_) && WEXITSTATUS(end_status_) == 127) {
      error_ = "dbus-run-session could not be run (is the dbus-daemon package installed?)";
    } else {
      error_ = "mutter did not start its session within " + std::to_string(kStartTimeout.count()) +
               " s (are mutter and xwayland installed?)\n" + Report();
    }
    return;
  }
  std::istringstream fields(line.substr(8));
  fields >> wayland_display_ >> display_ >> xauthority_ >> session_bus_;
  if (display_ == "-") display_.clear();
  if (xauthority_ == "-") xauthority_.clear();
  if (x11 == X11::XWayland && display_.empty()) error_ = "mutter started no XWayland\n" + Report();
}

Compositor::~Compositor() {
  if (report_ >= 0) close(report_);
  if (pid_ > 0 && !ended_) {
    kill(-pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // mutter and XWayland may outlive the bus's end by a moment (they are in the same group),
    // and write into the runtime folder as they go: it is removed once they have gone.
    kill(-pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (kill(-pid_, 0) == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  std::error_code ignored;
  if (!runtime_dir_.empty()) std::filesystem::remove_all(runtime_dir_, ignored);
}

void Compositor::EnterSession() const {
  setenv("XDG_RUNTIME_DIR", runtime_dir_.c_str(), 1);
  setenv("WAYLAND_DISPLAY", wayland_display_.c_str(), 1);
  if (display_.empty()) {
    unsetenv("DISPLAY");
    unsetenv("XAUTHORITY");
  } else {
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("XAUTHORITY", xauthority_.c_str(), 1);
  }
  // A desktop session always has its bus; Qt 6.8 warns on standard error in a GNOME session
  // without one.
  setenv("DBUS_SESSION_BUS_ADDRESS", session_bus_.c_str(), 1);
  setenv("XDG_SESSION_TYPE", "wayland", 1);
  setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
  unsetenv("QT_QPA_PLATFORM");
}

std::string Compositor::LogTail() const {
  std::ifstream file(log_);
  std::deque<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    lines.push_back(line);
    if (lines.size() > 20) lines.pop_front();
  }
  std::string tail;
  for (const auto& kept : lines) tail += "    " + kept + "\n";
  return tail.empty() ? "    (empty)\n" : tail;
}

std::string Compositor::Report() {
  std::string report = "--- the compositor (mutter under dbus-run-session, pid " +
                       std::to_string(pid_) + ", Wayland display " +
                       (wayland_display_.empty() ? "not known" : wayland_display_) +
                       ", X display " + (display_.empty() ? "none" : display_) + "):\n";
  if (pid_ > 0 && !ended_ && waitpid(pid_, &end_status_, WNOHANG) == pid_) ended_ = true;
  report += ended_ ? "  ended, " + DescribeEnd(end_status_) + "\n" : std::string("  running\n");
  report += "  its log (last lines):\n" + LogTail();
  return report;
}

}  // namespace pikarin
