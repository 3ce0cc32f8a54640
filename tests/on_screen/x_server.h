// A private X server for tests that must see what reaches a real screen.
#pragma once

#include <sys/types.h>

#include <string>

namespace pikarin {

// How a process ended, from its wait status: "exit status 1", "killed by signal 9".
std::string DescribeEnd(int status);

// Called in a child that the test program `parent` has just forked (from its main thread): the
// child gets SIGTERM when the test program ends, also when it crashes. Else the child lives on,
// and a child that shares the test's output keeps CTest waiting for it until the test's
// timeout, which then reports a timeout instead of the crash.
void EndWithParent(pid_t parent);

// Starts Xvfb on a free display and stops it again when destroyed.
class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N", or empty when the server could not be started (error() says why).
  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }
  pid_t pid() const { return pid_; }

  // What the server is doing now, for a test that failed: whether it still runs, whether its
  // display answers, which processes listen on the display's sockets or hold its lock file, and
  // the end of its log.
  std::string Report();

 private:
  // Whether the server still runs; notes its end when it has ended.
  bool Running();
  std::string LogTail() const;

  pid_t pid_ = -1;
  bool ended_ = false;
  int end_status_ = 0;
  std::string log_;
  std::string display_;
  std::string error_;
};

}  // namespace pikarin
