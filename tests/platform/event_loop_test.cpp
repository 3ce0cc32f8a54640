#include "platform/event_loop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <optional>

namespace pikarin::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Counts the events of one custom type posted to it.
class EventCounter : public QObject {
 public:
  static constexpr QEvent::Type kType = QEvent::User;
  bool event(QEvent* e) override {
    if (e->type() != kType) return QObject::event(e);
    ++count;
    return true;
  }
  int count = 0;
};

template <typename Duration>
double Ms(Duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

double MillisecondsSince(Clock::time_point start) {
  return Ms(Clock::now() - start);
}

TEST(SleepTest, BlocksForTheTimeAskedWithoutHandlingEvents) {
  EventCounter counter;
  QCoreApplication::postEvent(&counter, new QEvent(EventCounter::kType));
  const auto start = Clock::now();
  Sleep(120);
  EXPECT_GE(MillisecondsSince(start), 120.0);
  EXPECT_EQ(counter.count, 0) << "a sleep must leave window events alone";
  Yield();
  EXPECT_EQ(counter.count, 1);
}

// Timed, since what is checked is that no time passes; the bound is far above what a busy
// machine may stall for, and far below the two seconds a negative time taken as its size costs.
TEST(SleepTest, ZeroOrNegativeReturnsAtOnce) {
  const auto start = Clock::now();
  Sleep(0);
  Sleep(-5);
  Sleep(-2000);
  EXPECT_LT(MillisecondsSince(start), 1000.0);
}

TEST(YieldTest, HandlesPostedEventsAndDueTimers) {
  EventCounter counter;
  bool fired = false;
  QTimer::singleShot(0, [&] { fired = true; });
  QCoreApplication::postEvent(&counter, new QEvent(EventCounter::kType));
  Yield();
  EXPECT_EQ(counter.count, 1);
  EXPECT_TRUE(fired);
}

TEST(PacingTest, AnimationFramesLastAtLeastTheirMinimum) {
  const auto start = Clock::now();
  for (int frame = 0; frame < 48; ++frame) AnimationFrameYield();
  const double elapsed = MillisecondsSince(start);
  std::printf("48 animation frames: %.1f ms\n", elapsed);
  EXPECT_GE(elapsed, 48 * Ms(kAnimationFrameMinimum));
}

// The wait lasts at least as long as it was asked to.
TEST(PacingTest, TheOpponentsWaitLastsAtLeastItsLength) {
  for (const std::chrono::microseconds wait :
       {std::chrono::microseconds(10), std::chrono::microseconds(9990),
        std::chrono::microseconds(200000)}) {
    const auto start = Clock::now();
    OpponentWaitYield(wait);
    const double elapsed = MillisecondsSince(start);
    const double minimum = Ms(wait);
    std::printf("wait %.2f ms: %.2f ms\n", minimum, elapsed);
    EXPECT_GE(elapsed, minimum) << "wait " << wait.count() << " us";
  }
}

TEST(PacingTest, WindowEventsAreHandledDuringAPacedFrame) {
  bool zero_timer = false;
  QTimer::singleShot(0, [&] { zero_timer = true; });
  AnimationFrameYield();
  EXPECT_TRUE(zero_timer);

  // A timer due in the middle of the frame's wait, whose handler posts an event: both are
  // handled before the frame ends only by a wait that handles events. A frame that sleeps
  // handles the timer at best in its first yield (when the machine stalled before it), and the
  // posted event never, since one yield does not handle what its own handlers post. A busy
  // machine may stall a frame past its whole wait, so frames are tried until one shows it.
  const auto give_up = Clock::now() + std::chrono::seconds(10);
  int frames = 0;
  bool handled = false;
  while (!handled && Clock::now() < give_up) {
    EventCounter counter;
    bool timer_fired = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      timer_fired = true;
      QCoreApplication::postEvent(&counter, new QEvent(EventCounter::kType));
    });
    timer.start(2);
    AnimationFrameYield();
    ++frames;
    handled = timer_fired && counter.count == 1;
  }
  EXPECT_TRUE(handled) << "no event was handled during the wait of " << frames << " frames";
}

TEST(PacingTest, WindowEventsAreHandledDuringTheOpponentsWait) {
  const auto start = Clock::now();
  std::optional<Clock::time_point> fired_at;
  QTimer::singleShot(10, Qt::PreciseTimer, [&] { fired_at = Clock::now(); });
  OpponentWaitYield(std::chrono::milliseconds(50));
  const auto end = Clock::now();
  ASSERT_TRUE(fired_at.has_value());
  EXPECT_LT(*fired_at, end) << "handled only after the run";
  EXPECT_GE(*fired_at - start, std::chrono::milliseconds(10));
}

}  // namespace
}  // namespace pikarin::platform
