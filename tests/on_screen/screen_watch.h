// Watches a rectangle of a real X screen from a thread of its own, with its own connection, so
// it keeps looking while the game's thread is blocked.
#pragma once

#include <QImage>
#include <QRect>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace pikarin {

class ScreenWatch {
 public:
  using Clock = std::chrono::steady_clock;

  // One look: when it was taken (between start and end) and whether the rectangle looked
  // different from the reference picture.
  struct Look {
    Clock::time_point start;
    Clock::time_point end;
    bool changed;
  };

  // Grabs `area` (root-window pixels) of `display` once.
  static QImage Grab(const std::string& display, QRect area);

  // Starts looking at `area` every few milliseconds, comparing it with `reference`.
  ScreenWatch(std::string display, QRect area, QImage reference);
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // Stops looking and returns the looks taken.
  std::vector<Look> Stop();

  // How long the rectangle was seen changed without interruption, at the least: from the end
  // of the first look of the longest changed run to the start of its last look.
  static std::chrono::milliseconds LongestChangedRun(const std::vector<Look>& looks);

 private:
  void Run();

  std::string display_;
  QRect area_;
  QImage reference_;
  std::atomic<bool> stop_{false};
  std::vector<Look> looks_;
  std::thread thread_;
};

}  // namespace pikarin
