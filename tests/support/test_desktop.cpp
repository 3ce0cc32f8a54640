/*
 * Test doubles for a real desktop: a host that runs the window system's pending events but never
 * paces anything, dialogs answered from a queue, and sound that logs each call before passing it
 * to the game's real sound. Each keeps counters or entries that tests read and can clear between
 * steps.
 */
#include "support/test_desktop.h"

#include "platform/event_loop.h"

namespace pikarin {

void QuickHost::Yield() {
  ++yields;
  platform::Yield();
}

void QuickHost::AnimationFrame() {
  ++frames;
  // A frame is counted and then goes through Yield, so it also adds to yields.
  Yield();
}

void QuickHost::OpponentWait(std::chrono::microseconds wait) {
  waits.push_back(wait);
  // When on_wait is set it replaces the yield; otherwise the wait is a single plain yield and
  // never lasts its requested length.
  if (on_wait) {
    on_wait(wait);
  } else {
    Yield();
  }
}

void QuickHost::Sleep(std::int32_t ms) {
  // Only recorded; it returns at once.
  sleeps.push_back(ms);
}

void QuickHost::EndProgram() {
  ++ends;
  if (on_end) on_end();
}

void QuickHost::Clear() {
  yields = frames = ends = 0;
  waits.clear();
  sleeps.clear();
}

platform::MessageAnswer ScriptedDialogs::Show(const QString& text, platform::MessageButtons buttons,
                                              const QString& title, platform::FirstAnswer first) {
  // The request records the title as it would be shown, filling in the application's title when
  // none was given.
  requests_.push_back({text,
                       title.isEmpty() ? QString::fromUtf16(platform::kApplicationTitle) : title,
                       buttons, first});
  // Once the scripted answers run out, an OK-only box gets Ok and any other gets No, and the
  // shortfall is counted.
  if (answers_.empty()) {
    ++unanswered_;
    return buttons == platform::MessageButtons::Ok ? platform::MessageAnswer::Ok
                                                   : platform::MessageAnswer::No;
  }
  // Answers are used up in order, one for each box.
  const platform::MessageAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void LoggedSound::PlayEffect(std::string_view name) {
  // Each entry is written before the call reaches the real sound.
  entries_.push_back("wave:" + std::string(name));
  sound_.PlayEffect(name);
}

void LoggedSound::LoadMusic(std::string_view name) {
  entries_.push_back("music:load:" + std::string(name));
  sound_.LoadMusic(name);
}

void LoggedSound::PlayMusic() {
  entries_.push_back("music:play");
  sound_.PlayMusic();
}

void LoggedSound::SetMusicLoop(int count) {
  entries_.push_back("music:loop:" + std::to_string(count));
  sound_.SetMusicLoop(count);
}

void LoggedSound::StopMusic() {
  entries_.push_back("music:stop");
  sound_.StopMusic();
}

std::vector<std::string> LoggedSound::With(std::string_view prefix) const {
  std::vector<std::string> matching;
  for (const std::string& entry : entries_) {
    // This is a prefix match: for example, "music:" keeps the load, play, loop and stop entries
    // but none of the wave ones.
    if (entry.starts_with(prefix)) matching.push_back(entry);
  }
  return matching;
}

}  // namespace pikarin
