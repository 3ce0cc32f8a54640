// A reader of Standard MIDI Files, written apart from the writer so the one checks the other, and
// strict enough to reject what a player might misread: wrong chunk lengths, missing or early
// end-of-track, running status without a status. The music renderer plays what it reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pikarin::music {

struct MidiEvent {
  std::uint32_t tick;
  std::uint8_t status;  // 0xFF for meta events
  std::uint8_t meta_type;
  std::vector<std::uint8_t> data;

  int channel() const { return status & 0x0F; }
  int kind() const { return status & 0xF0; }
  bool isNoteOn() const { return kind() == 0x90 && data[1] > 0; }
  bool isNoteOff() const { return kind() == 0x80 || (kind() == 0x90 && data[1] == 0); }
};

struct MidiTrack {
  std::vector<MidiEvent> events;  // the end-of-track event is the last
  std::uint32_t end_tick = 0;
  std::string name;
};

struct MidiFile {
  int format = 0;
  int division = 0;
  std::vector<MidiTrack> tracks;
};

// Throws std::runtime_error on anything malformed.
MidiFile readSmf(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readBytes(const std::string& path);

}  // namespace pikarin::music
