/*
 * Starts a private Xvfb server as a child process, learns which display it chose, and stops it
 * when the object is destroyed. The constructor creates a log file and a pipe, forks, and execs
 * Xvfb with -displayfd. It then reads the display number from the pipe, one byte at a time, until
 * a newline or a 30-second deadline. Running() reaps the child without blocking and stores its
 * wait status, which both the constructor's error path and Report() use. Report() collects
 * diagnostics: the end status, whether the display answers, which processes own its sockets (via
 * /proc), the lock file's pid and the log's tail.
 */
#include "x_server.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

namespace pikarin {

namespace {

// A loaded machine (a sanitizer build's tests beside it) may take a while to start the server.
constexpr std::chrono::seconds kStartTimeout{30};

// Arguments in /proc/PID/cmdline are NUL-separated, so "Xvfb\0-noreset\0" becomes "Xvfb -noreset".
// An empty read, as for a process that has gone, gives "?".
std::string CommandLine(const std::string& pid) {
  std::ifstream file("/proc/" + pid + "/cmdline", std::ios::binary);
  std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (char& c : line) c = c == '\0' ? ' ' : c;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line.empty() ? "?" : line;
}

// The processes listening on the display's sockets, the abstract one (which X clients on Linux
// try first) and the file in /tmp/.X11-unix: "name: pid N (command)" lines.
std::string SocketListeners(const std::string& number, pid_t ours) {
  const std::string file = "/tmp/.X11-unix/X" + number;
  std::map<std::string, std::string> names;  // socket inode -> name
  // Each row holds slot, refcount, protocol, flags, type, state, inode and path, and an abstract
  // socket's path starts with "@". Matching rows are keyed by inode so that open descriptors can
  // be matched to them below.
  std::ifstream table("/proc/net/unix");
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, references, protocol, flags, type, state, inode, name;
    fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> name;
    // 00010000: the socket accepts connections.
    if (flags == "00010000" && (name == file || name == "@" + file)) names[inode] = name;
  }
  std::string listeners;
  // Processes come and go meanwhile: every step takes its error instead of throwing.
  const std::filesystem::directory_iterator end;
  std::error_code error;
  for (auto process = std::filesystem::directory_iterator("/proc", error); !error && process != end;
       process.increment(error)) {
    const std::string pid = process->path().filename().string();
    // Only numeric entries are processes, which skips entries such as "self".
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code fd_error;
    for (auto fd = std::filesystem::directory_iterator(process->path() / "fd", fd_error);
         !fd_error && fd != end; fd.increment(fd_error)) {
      std::error_code link_error;
      const std::string target = std::filesystem::read_symlink(fd->path(), link_error).string();
      if (link_error || !target.starts_with("socket:[")) continue;
      // A socket descriptor links to "socket:[12345]", and substr(8, size - 9) strips the
      // 8-character prefix and the closing bracket to leave "12345".
      const auto name = names.find(target.substr(8, target.size() - 9));
      if (name == names.end()) continue;
      listeners += "    " + name->second + ": pid " + pid + " (" + CommandLine(pid) + ")" +
                   (pid == std::to_string(ours) ? ", this test's Xvfb" : "") + "\n";
    }
  }
  return listeners.empty() ? "    nothing listens on " + file + " or @" + file + "\n" : listeners;
}

std::string LockFile(const std::string& number) {
  // The lock file's first token is read as the holder's pid.
  const std::string path = "/tmp/.X" + number + "-lock";
  std::ifstream file(path);
  if (!file) return "  lock file " + path + ": none\n";
  std::string pid;
  file >> pid;
  return "  lock file " + path + ": names pid " + pid + " (" + CommandLine(pid) + ")\n";
}

std::string Answer(const std::string& display) {
  // xcb_connect returns a connection object even when it fails, so it is disconnected on both
  // paths.
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  std::string answer;
  if (const int error = xcb_connection_has_error(connection); error != 0) {
    answer = "does not answer (xcb error " + std::to_string(error) + ")";
  } else {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    answer = "answers, screen " + std::to_string(screen->width_in_pixels) + "x" +
             std::to_string(screen->height_in_pixels);
  }
  xcb_disconnect(connection);
  return "  display " + display + " " + answer + "\n";
}

}  // namespace

std::string DescribeEnd(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

void EndWithParent(pid_t parent) {
  // The kernel sends SIGTERM to this process when the thread that forked it ends.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The parent ended before the line above.
  if (getppid() != parent) _exit(1);
}

XServer::XServer() {
  const std::string log_pattern =
      (std::filesystem::temp_directory_path() / "pikarin-xvfb-XXXXXX").string();
  std::string log_name = log_pattern;
  // mkstemp overwrites the XXXXXX in place, so log_name then holds the real path.
  const int log_fd = mkstemp(log_name.data());
  if (log_fd < 0) {
    error_ = "no log file for Xvfb in " + log_pattern;
    return;
  }
  log_ = log_name;
  int ready[2];
  if (pipe(ready) != 0) {
    close(log_fd);
    error_ = "pipe failed";
    return;
  }
  const pid_t test = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    EndWithParent(test);
    close(ready[0]);
    dup2(log_fd, STDOUT_FILENO);
    dup2(log_fd, STDERR_FILENO);
    const std::string fd = std::to_string(ready[1]);
    // Xvfb picks a free display itself and writes its number to the descriptor once it takes
    // clients. -noreset: by default the server starts over whenever its last client leaves, and
    // cuts off a client whose connection it had just accepted ("could not connect to display").
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "800x700x24",
           "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Closing the parent's write end lets read() return 0 once Xvfb exits, instead of waiting out
  // the deadline.
  close(ready[1]);
  close(log_fd);
  if (pid_ < 0) {
    close(ready[0]);
    error_ = "fork failed";
    return;
  }
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  bool done = false;
  while (!done) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd wait_for{ready[0], POLLIN, 0};
    // Timeout or poll failure leaves done false, which counts as a failure below.
    if (left.count() <= 0 || poll(&wait_for, 1, static_cast<int>(left.count())) <= 0) break;
    char c = 0;
    // Nothing to read: Xvfb ended and closed the descriptor.
    if (read(ready[0], &c, 1) != 1 || c == '\n') done = true;
    // For example, Xvfb writes "1\n", which gives number "1" and display ":1".
    if (!done) number += c;
  }
  close(ready[0]);
  if (number.empty() || !done) {
    // Running() reaps the child here and fills end_status_, which tells an exec failure apart from
    // a server that ended or hung.
    if (!Running() && WIFEXITED(end_status_) && WEXITSTATUS(end_status_) == 127) {
      error_ = "Xvfb could not be run (is the xvfb package installed?)";
    } else {
      error_ = "Xvfb gave no display number\n" + Report();
    }
    return;
  }
  display_ = ":" + number;
}

XServer::~XServer() {
  // After Running() has reaped the child, its pid may belong to another process, so it is not
  // signalled.
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGTERM);
    int status = 0;
    // A wait interrupted by a signal is retried, so the child is always reaped.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (!log_.empty()) unlink(log_.c_str());
}

bool XServer::Running() {
  if (pid_ <= 0 || ended_) return false;
  // With WNOHANG, waitpid returns 0 while the child runs. It reaps the child at most once, because
  // ended_ stops later calls.
  if (waitpid(pid_, &end_status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

std::string XServer::LogTail() const {
  std::ifstream file(log_);
  std::deque<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    lines.push_back(line);
    // Only the last 15 lines are kept.
    if (lines.size() > 15) lines.pop_front();
  }
  std::string tail;
  for (const auto& kept : lines) tail += "    " + kept + "\n";
  return tail.empty() ? "    (empty)\n" : tail;
}

std::string XServer::Report() {
  std::string report = "--- the X server (Xvfb, pid " + std::to_string(pid_) + ", display " +
                       (display_.empty() ? std::string("not known") : display_) + "):\n";
  report += Running() ? std::string("  running\n") : "  ended, " + DescribeEnd(end_status_) + "\n";
  if (!display_.empty()) {
    const std::string number = display_.substr(1);
    report += Answer(display_);
    report += "  listening on the display's sockets:\n" + SocketListeners(number, pid_);
    report += LockFile(number);
  }
  report += "  its log (last lines):\n" + LogTail();
  return report;
}

}  // namespace pikarin
