/*
 * Keeps a stack of logs linked through outer_. Each constructor makes itself the global target and
 * its destructor restores the one before, so logs must end in reverse order. LogSoundCall appends
 * to the innermost log, or does nothing when none exists.
 */
#include "sound/sound_log.h"

namespace pikarin {
namespace {

ScopedSoundLog* g_log = nullptr;

}  // namespace

ScopedSoundLog::ScopedSoundLog() : outer_(g_log) {
  g_log = this;
}

ScopedSoundLog::~ScopedSoundLog() {
  g_log = outer_;
}

std::vector<std::string> ScopedSoundLog::With(std::string_view prefix) const {
  std::vector<std::string> matching;
  for (const std::string& entry : entries_) {
    // rfind at position 0 tests for the prefix; an empty prefix matches every entry.
    if (entry.rfind(prefix, 0) == 0) matching.push_back(entry);
  }
  return matching;
}

void LogSoundCall(std::string entry) {
  if (g_log != nullptr) g_log->entries_.push_back(std::move(entry));
}

}  // namespace pikarin
