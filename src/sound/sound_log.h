#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pikarin {

// For tests: while alive, every effect and music call the game makes is written down in order
// ("wave:tou.wav", "music:load:spain.mid", "music:play", "music:loop:-1", "music:stop"); the
// calls still do what they do. Nestable; the innermost log gets the entries.
class ScopedSoundLog {
 public:
  ScopedSoundLog();
  ~ScopedSoundLog();
  ScopedSoundLog(const ScopedSoundLog&) = delete;
  ScopedSoundLog& operator=(const ScopedSoundLog&) = delete;

  const std::vector<std::string>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }
  // Only the entries that start with `prefix` ("wave:", "music:").
  std::vector<std::string> With(std::string_view prefix) const;

 private:
  friend void LogSoundCall(std::string entry);
  std::vector<std::string> entries_;
  ScopedSoundLog* outer_;
};

// Called by the sound functions.
void LogSoundCall(std::string entry);

}  // namespace pikarin
