// A small Standard MIDI File writer: format 1, one chunk per track, events kept in time order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pikarin::music {

inline constexpr int kTicksPerQuarter = 480;
// Channel 10 of the General MIDI standard, counted from zero.
inline constexpr int kDrumChannel = 9;

void appendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value);

class Track {
 public:
  void name(std::string_view text);
  void tempo(std::uint32_t tick, double bpm);
  void timeSignature(std::uint32_t tick, int numerator, int denominator);
  void programChange(std::uint32_t tick, int channel, int program);
  void controller(std::uint32_t tick, int channel, int number, int value);
  void noteOn(std::uint32_t tick, int channel, int key, int velocity);
  void noteOff(std::uint32_t tick, int channel, int key);

  // The whole MTrk chunk, ending with the end-of-track event exactly at end_tick.
  std::vector<std::uint8_t> chunk(std::uint32_t end_tick) const;

 private:
  // At equal ticks: meta events, then set-up, then releases, then new notes, so a repeated key
  // is released before it sounds again.
  enum class Rank { kMeta, kSetup, kNoteOff, kNoteOn };
  struct Event {
    std::uint32_t tick;
    Rank rank;
    std::vector<std::uint8_t> bytes;
  };
  void add(std::uint32_t tick, Rank rank, std::vector<std::uint8_t> bytes);

  std::vector<Event> events_;
};

// A format-1 file: the first track is the conductor track by convention.
std::vector<std::uint8_t> smfFile(const std::vector<Track>& tracks, std::uint32_t end_tick);

}  // namespace pikarin::music
