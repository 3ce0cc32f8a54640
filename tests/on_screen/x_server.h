// A private X server for tests that must see what reaches a real screen.
#pragma once

#include <sys/types.h>

#include <string>

namespace pikarin {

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

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace pikarin
