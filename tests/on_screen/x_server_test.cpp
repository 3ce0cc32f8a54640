// The tests' own X server: a test fails for the game's faults, not because the server cut off a
// client it had just let in, and when one fails the server's report says what it was doing.
#include "x_server.h"

#include <gtest/gtest.h>
#include <signal.h>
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
  EXPECT_EQ(xcb_connection_has_error(arrived), 0) << server.Report();
  xcb_disconnect(arrived);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(TestXServer, ReportSaysWhetherTheServerRunsAndWhoListensOnItsDisplay) {
  XServer server;
  ASSERT_FALSE(server.display().empty()) << server.error();
  const std::string ours = "pid " + std::to_string(server.pid()) + " (";
  const std::string running = server.Report();
  EXPECT_TRUE(Contains(running, "  running\n")) << running;
  EXPECT_TRUE(Contains(running, "display " + server.display() + " answers, screen 800x700"))
      << running;
  // Both sockets of the display, the abstract one and the file.
  EXPECT_TRUE(Contains(running, "    @/tmp/.X11-unix/X" + server.display().substr(1) + ": " + ours))
      << running;
  EXPECT_TRUE(Contains(running, "    /tmp/.X11-unix/X" + server.display().substr(1) + ": " + ours))
      << running;

  ASSERT_EQ(kill(server.pid(), SIGKILL), 0);
  std::string ended;
  for (int tries = 0; tries < 100; ++tries) {
    ended = server.Report();
    if (!Contains(ended, "  running\n")) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(Contains(ended, "  ended, killed by signal 9\n")) << ended;
  // Another test's server may take the number at once; this one listens no more.
  EXPECT_FALSE(Contains(ended, ours)) << ended;
}

}  // namespace
}  // namespace pikarin
