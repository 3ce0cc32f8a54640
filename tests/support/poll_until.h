#pragma once

#include <chrono>
#include <thread>

namespace pikarin {

// Looks every few milliseconds until `condition` holds or `deadline` has passed; true if it
// held. Tests wait on real time (audio, child processes) this way rather than by fixed sleeps.
template <typename Condition>
bool PollUntil(std::chrono::milliseconds deadline, Condition condition) {
  const auto give_up = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace pikarin
