/*
 * Grabs rectangles of the X root window through xcb. A ScreenWatch grabs its rectangle again and
 * again on its own thread and its own connection until Stop joins that thread, and
 * LongestChangedRun then reads the looks it recorded.
 */
#include "screen_watch.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace pikarin {
namespace {

// xcb_connect hands back a connection object even when it fails, so the destructor disconnects in
// every case and GrabWith tests the error itself.
struct Connection {
  explicit Connection(const std::string& display) : handle(xcb_connect(display.c_str(), nullptr)) {}
  ~Connection() { xcb_disconnect(handle); }
  xcb_connection_t* handle;
};

// The rectangle of the root window as a 32-bit picture; null when it cannot be read.
QImage GrabWith(xcb_connection_t* connection, QRect area) {
  if (xcb_connection_has_error(connection) != 0) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const auto cookie =
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                    static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()),
                    static_cast<uint16_t>(area.width()), static_cast<uint16_t>(area.height()), ~0u);
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
      xcb_get_image_reply(connection, cookie, nullptr), &std::free);
  // Only a root of depth 24 is read; any other depth, or no reply, gives a null picture.
  if (!reply || reply->depth != 24) return {};
  const auto bytes = static_cast<qsizetype>(xcb_get_image_data_length(reply.get()));
  QImage image(area.size(), QImage::Format_RGB32);
  // A reply shorter than the picture gives null, not a partly filled picture.
  if (bytes < image.sizeInBytes()) return {};
  std::memcpy(image.bits(), xcb_get_image_data(reply.get()),
              static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

}  // namespace

QImage ScreenWatch::Grab(const std::string& display, QRect area) {
  Connection connection(display);
  return GrabWith(connection.handle, area);
}

// thread_ is declared last, so Run starts only after display_, area_, reference_ and stop_ are
// set.
ScreenWatch::ScreenWatch(std::string display, QRect area, QImage reference)
    : display_(std::move(display)),
      area_(area),
      reference_(std::move(reference)),
      thread_([this] { Run(); }) {}

ScreenWatch::~ScreenWatch() {
  Stop();
}

// Run tests stop_ once per look, so at most one more look follows. After the join looks_ is no
// longer written and can be copied; a second call finds the thread unjoinable and returns the same
// looks.
std::vector<ScreenWatch::Look> ScreenWatch::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  return looks_;
}

void ScreenWatch::Run() {
  Connection connection(display_);
  while (!stop_) {
    const auto start = Clock::now();
    const QImage now = GrabWith(connection.handle, area_);
    // A failed grab counts as unchanged, and start and end bracket the grab itself.
    looks_.push_back({start, Clock::now(), !now.isNull() && now != reference_});
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::chrono::milliseconds ScreenWatch::LongestChangedRun(const std::vector<Look>& looks) {
  auto longest = Clock::duration::zero();
  for (std::size_t first = 0; first < looks.size(); ++first) {
    if (!looks[first].changed) continue;
    std::size_t last = first;
    while (last + 1 < looks.size() && looks[last + 1].changed) ++last;
    // A run counts from the end of its first look to the start of its last. Changed looks at
    // [0,10], [15,25] and [30,40] ms give 30 - 10 = 20 ms. A run of a single look gives a negative
    // span, which max keeps at zero.
    longest = std::max(longest, looks[last].start - looks[first].end);
    first = last;
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(longest);
}

}  // namespace pikarin
