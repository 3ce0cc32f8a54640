#include "platform/event_loop.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cassert>
#include <thread>

namespace pikarin::platform {
namespace {

using Clock = std::chrono::steady_clock;

TestClock* g_test_clock = nullptr;

// Where the current run of idle passes should be in time if every pass took its minimum.
Clock::time_point g_idle_deadline{};

// A run of idle passes may lag this far behind its deadline and still catch up; further behind
// (a handler ran long, or this is a new run) it starts afresh, so the rest of the run still
// gets its pause.
constexpr auto kIdleCatchUp = std::chrono::milliseconds(2);
// Blocking costs a timer and a wake-up; below this lead the passes just go on.
constexpr auto kIdleBlockLead = std::chrono::milliseconds(1);
// How often a pause stops to answer a screen reader's questions.
constexpr auto kScreenReaderAnswers = std::chrono::milliseconds(20);

void ProcessPending() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
}

// Draws what is waiting to be drawn — windows' dirty regions after controls were shown, moved,
// resized or changed — and hands it to the display. Only paint requests are delivered: input,
// timers and every other handler wait, so nothing runs re-entrantly here.
void PaintPending() {
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Handles window events as they arrive until `deadline`, sleeping in between. The whole
// milliseconds are waited in the event dispatcher (woken by a timer, or earlier by any event);
// the last fraction of a millisecond is slept without events.
void WaitHandlingEvents(Clock::time_point deadline) {
  for (;;) {
    const auto now = Clock::now();
    if (now >= deadline) return;
    const auto remaining = deadline - now;
    const auto whole_ms = std::chrono::duration_cast<std::chrono::milliseconds>(remaining);
    if (whole_ms.count() >= 1 && QCoreApplication::instance() != nullptr) {
      QTimer wake;
      wake.setSingleShot(true);
      wake.setTimerType(Qt::PreciseTimer);
      wake.start(whole_ms);
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
      std::this_thread::sleep_for(remaining);
    }
  }
}

}  // namespace

TestClock::TestClock() {
  assert(g_test_clock == nullptr);
  g_test_clock = this;
}

TestClock::~TestClock() {
  g_test_clock = nullptr;
}

void TestClock::Clear() {
  sleeps_.clear();
  yields_ = animation_frames_ = idle_passes_ = 0;
}

void Yield() {
  if (g_test_clock != nullptr) ++g_test_clock->yields_;
  ProcessPending();
}

void AnimationFrameYield() {
  const auto deadline = Clock::now() + kAnimationFrameMinimum;
  if (g_test_clock != nullptr) {
    ++g_test_clock->animation_frames_;
    Yield();
    return;
  }
  Yield();
  WaitHandlingEvents(deadline);
}

void IdlePassYield() {
  if (g_test_clock != nullptr) {
    ++g_test_clock->idle_passes_;
    Yield();
    return;
  }
  const auto start = Clock::now();
  if (g_idle_deadline + kIdleCatchUp < start) g_idle_deadline = start;
  g_idle_deadline += kIdlePassMinimum;
  Yield();
  if (g_idle_deadline - Clock::now() >= kIdleBlockLead) WaitHandlingEvents(g_idle_deadline);
}

void Sleep(std::int32_t ms) {
  if (g_test_clock != nullptr) {
    g_test_clock->sleeps_.push_back(ms);
    return;
  }
  // The player looks at what the game put on screen just before the pause.
  PaintPending();
  if (ms <= 0) return;
  if (!QAccessible::isActive()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  // A screen reader asks the game about what it was just told (who said it, in which window)
  // and gives up on a game that does not answer: its questions are answered during the pause,
  // while input and timers still wait.
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
    std::this_thread::sleep_for(std::min<Clock::duration>(deadline - now, kScreenReaderAnswers));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  }
}

}  // namespace pikarin::platform
