#include "platform/event_loop.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <thread>

namespace pikarin::platform {
namespace {

using Clock = std::chrono::steady_clock;

// How often a pause stops to answer a screen reader's questions. A reader asks about every
// event it gets, one question at a time (Orca 43 asks each picture's role as a match's board is
// laid out, some sixty of them), so each answer waits up to this long: at 20 ms the words that
// start a match came 1.6 s late, at 2 ms they come as the fight picture grows.
constexpr auto kScreenReaderAnswers = std::chrono::milliseconds(2);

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

void Yield() {
  ProcessPending();
}

void AnimationFrameYield() {
  const auto deadline = Clock::now() + kAnimationFrameMinimum;
  Yield();
  WaitHandlingEvents(deadline);
}

void OpponentWaitYield(std::chrono::microseconds wait) {
  const auto deadline = Clock::now() + std::max(wait, std::chrono::microseconds::zero());
  Yield();
  WaitHandlingEvents(deadline);
}

void Sleep(std::int32_t ms) {
  // The player looks at what the game put on screen just before the pause.
  PaintPending();
  if (ms <= 0) return;
  if (!QAccessible::isActive()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  SleepAnsweringScreenReaders(ms);
}

void SleepAnsweringScreenReaders(std::int32_t ms) {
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
