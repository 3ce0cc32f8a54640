#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/sound.h"
#include "platform/desktop_host.h"
#include "platform/dialogs.h"
#include "screens/desktop.h"
#include "sound/game_sound.h"

namespace pikarin {

// Time for tests on a real desktop: every yield, frame and wait still runs the window system's
// pending events (so the windows behave as they do for a player), but nothing is paced and
// sleeps return at once. Each is counted or written down; the program's end is only counted
// (and handed to `on_end`).
class QuickHost final : public Host {
 public:
  void Yield() override;
  void AnimationFrame() override;
  void OpponentWait(std::chrono::microseconds wait) override;
  void Sleep(std::int32_t ms) override;
  void EndProgram() override;

  // Forgets what was counted and written down.
  void Clear();

  int yields = 0;  // every kind of yield: plain ones, frames and waits
  int frames = 0;
  std::vector<std::chrono::microseconds> waits;
  std::vector<std::int32_t> sleeps;
  int ends = 0;
  // Called at each wait in place of its one yield, with how long it was asked to last.
  std::function<void(std::chrono::microseconds)> on_wait;
  std::function<void()> on_end;
};

// The desktop's own time — paced frames and waits, real sleeps — for tests that look at the
// screen while the game plays; the program's end is only counted (and handed to `on_end`).
class RealTimeHost final : public Host {
 public:
  void Yield() override { time_.Yield(); }
  void AnimationFrame() override { time_.AnimationFrame(); }
  void OpponentWait(std::chrono::microseconds wait) override { time_.OpponentWait(wait); }
  void Sleep(std::int32_t ms) override { time_.Sleep(ms); }
  void EndProgram() override {
    ++ends;
    if (on_end) on_end();
  }

  int ends = 0;
  std::function<void()> on_end;

 private:
  platform::DesktopHost time_;
};

// What a test sees of a message box it answers.
struct MessageBoxRequest {
  QString text;   // as given
  QString title;  // as shown: the game's title when none was given
  platform::MessageButtons buttons;
  platform::FirstAnswer first = platform::FirstAnswer::Yes;
};

// Message boxes answered by the test: each is written down and answered from `answers` in
// order. Once the answers run out, a box gets its safe answer (OK, or No) and is counted in
// Unanswered(). Beeps are counted.
class ScriptedDialogs final : public platform::Dialogs {
 public:
  explicit ScriptedDialogs(std::vector<platform::MessageAnswer> answers = {})
      : answers_(answers.begin(), answers.end()) {}

  platform::MessageAnswer Show(const QString& text, platform::MessageButtons buttons,
                               const QString& title, platform::FirstAnswer first) override;
  void Beep() override { ++beeps_; }

  void Add(platform::MessageAnswer answer) { answers_.push_back(answer); }
  const std::vector<MessageBoxRequest>& Requests() const { return requests_; }
  int Unanswered() const { return unanswered_; }
  int Beeps() const { return beeps_; }

 private:
  std::deque<platform::MessageAnswer> answers_;
  std::vector<MessageBoxRequest> requests_;
  int unanswered_ = 0;
  int beeps_ = 0;
};

// The game's real sound, with every call written down in order: "wave:tou.wav",
// "music:load:spain.mid", "music:play", "music:loop:-1", "music:stop".
class LoggedSound final : public Sound {
 public:
  void PlayEffect(std::string_view name) override;
  void LoadMusic(std::string_view name) override;
  void PlayMusic() override;
  void SetMusicLoop(int count) override;
  void StopMusic() override;

  const std::vector<std::string>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }
  // Only the entries that start with `prefix` ("wave:", "music:").
  std::vector<std::string> With(std::string_view prefix) const;

 private:
  GameSound sound_;
  std::vector<std::string> entries_;
};

// A test's desktop for the game's windows: quick time, logged real sound, scripted message boxes.
struct TestDesktop {
  QuickHost host;
  LoggedSound sound;
  ScriptedDialogs dialogs;
  Desktop desktop() { return {host, sound, dialogs}; }
};

}  // namespace pikarin
