// The tests' own X server: a test fails for the game's faults, not because the server cut off a
// client it had just let in.
#include "x_server.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace pikarin {
namespace {

// A connection to `display` that the server has accepted but not yet set up: the handshake is
// what xcb_connect_to_fd() does later.
int AcceptedConnection(const std::string& display) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%s",
                display.substr(1).c_str());
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The screen-reader tests start the game as other clients leave (the accessibility library
// that read the bus address, an xdotool call): the game's connection may be accepted before the
// server has read its set-up request, and then the last other client leaves. An X server that
// starts over when its last client leaves cuts the game off then ("could not connect to
// display"), and the test fails with the game blameless.
TEST(TestXServer, KeepsAConnectionItAcceptedWhenTheLastClientLeaves) {
  XServer server;
  ASSERT_FALSE(server.display().empty()) << server.error();
  xcb_connection_t* leaving = xcb_connect(server.display().c_str(), nullptr);
  ASSERT_EQ(xcb_connection_has_error(leaving), 0);
  const int arriving = AcceptedConnection(server.display());
  ASSERT_GE(arriving, 0) << std::strerror(errno);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the server accepts it
  xcb_disconnect(leaving);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // it would start over now
  xcb_connection_t* arrived = xcb_connect_to_fd(arriving, nullptr);
  if (xcb_connection_has_error(arrived) == 0) {
    std::free(xcb_get_input_focus_reply(arrived, xcb_get_input_focus(arrived), nullptr));
  }
  EXPECT_EQ(xcb_connection_has_error(arrived), 0);
  xcb_disconnect(arrived);
}

}  // namespace
}  // namespace pikarin
