/*
 * Encodes MIDI bytes. Track collects events, each checked against MIDI ranges and tagged with a
 * tick and a rank as it is added. chunk() sorts the events and writes them as delta times into an
 * MTrk chunk that ends exactly at the given tick. smfFile writes the MThd header and then one
 * chunk per track, all sharing that end tick. Events may be added in any order.
 */
#include "smf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pikarin::music {
namespace {

std::uint8_t byte(int value) {
  return static_cast<std::uint8_t>(value);
}

void requireRange(int value, int low, int high, const char* what) {
  if (value < low || value > high) {
    throw std::invalid_argument(std::string(what) + " out of range: " + std::to_string(value));
  }
}

// Writes the most significant byte first, as the file format requires; only the low `bytes` bytes
// of value are written.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
  }
}

}  // namespace

// Each byte carries seven bits, most significant group first, with the top bit set on every byte
// but the last. For example, 200 splits into groups 72 and 1 and is written as 0x81 0x48. The
// limit is the largest value that four such bytes can hold.
void appendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
  if (value > 0x0FFFFFFFu) throw std::invalid_argument("delta time too large for a MIDI file");
  std::uint8_t groups[4];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7Fu);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80u));
  out.push_back(groups[0]);
}

void Track::add(std::uint32_t tick, Rank rank, std::vector<std::uint8_t> bytes) {
  events_.push_back(Event{tick, rank, std::move(bytes)});
}

void Track::name(std::string_view text) {
  std::vector<std::uint8_t> bytes{0xFF, 0x03};
  appendVarLen(bytes, static_cast<std::uint32_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
  add(0, Rank::kMeta, std::move(bytes));
}

void Track::tempo(std::uint32_t tick, double bpm) {
  // NaN fails every comparison, so it needs its own test. At 4 bpm a quarter lasts 15,000,000 µs,
  // which still fits the three bytes (at most 16,777,215) that the tempo event allows.
  if (std::isnan(bpm) || bpm < 4.0 || bpm > 1000.0) {
    throw std::invalid_argument("tempo out of range");
  }
  // The tempo is stored as microseconds per quarter note: 140 bpm gives 60,000,000 / 140 ≈
  // 428,571.
  const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / bpm));
  std::vector<std::uint8_t> bytes{0xFF, 0x51, 0x03};
  appendBigEndian(bytes, micros, 3);
  add(tick, Rank::kMeta, std::move(bytes));
}

void Track::timeSignature(std::uint32_t tick, int numerator, int denominator) {
  requireRange(numerator, 1, 32, "time signature numerator");
  int power = 0;
  while ((1 << power) < denominator) ++power;
  if ((1 << power) != denominator || power > 5) {
    throw std::invalid_argument("time signature denominator must be a power of two");
  }
  // 24 clocks per metronome click on the beat, 8 thirty-seconds per quarter.
  add(tick, Rank::kMeta, {0xFF, 0x58, 0x04, byte(numerator), byte(power), 24, 8});
}

void Track::programChange(std::uint32_t tick, int channel, int program) {
  requireRange(channel, 0, 15, "channel");
  requireRange(program, 0, 127, "program");
  add(tick, Rank::kSetup, {byte(0xC0 | channel), byte(program)});
}

void Track::controller(std::uint32_t tick, int channel, int number, int value) {
  requireRange(channel, 0, 15, "channel");
  // Numbers 120 to 127 are MIDI channel mode messages, not controllers.
  requireRange(number, 0, 119, "controller");
  requireRange(value, 0, 127, "controller value");
  add(tick, Rank::kSetup, {byte(0xB0 | channel), byte(number), byte(value)});
}

void Track::noteOn(std::uint32_t tick, int channel, int key, int velocity) {
  requireRange(channel, 0, 15, "channel");
  requireRange(key, 0, 127, "key");
  // In MIDI, a note-on with velocity zero counts as a note-off, so zero is refused.
  requireRange(velocity, 1, 127, "velocity");
  add(tick, Rank::kNoteOn, {byte(0x90 | channel), byte(key), byte(velocity)});
}

void Track::noteOff(std::uint32_t tick, int channel, int key) {
  requireRange(channel, 0, 15, "channel");
  requireRange(key, 0, 127, "key");
  // Release velocity 64 is the neutral default.
  add(tick, Rank::kNoteOff, {byte(0x80 | channel), byte(key), 64});
}

std::vector<std::uint8_t> Track::chunk(std::uint32_t end_tick) const {
  std::vector<const Event*> order;
  order.reserve(events_.size());
  for (const Event& event : events_) order.push_back(&event);
  // The stable sort keeps events of equal tick and rank in the order they were added, such as the
  // controller sequence at tick 0.
  std::ranges::stable_sort(order, [](const Event* a, const Event* b) {
    return a->tick != b->tick ? a->tick < b->tick : a->rank < b->rank;
  });

  std::vector<std::uint8_t> body;
  std::uint32_t now = 0;
  for (const Event* event : order) {
    // Each delta is measured from the previous event, starting from tick 0.
    if (event->tick > end_tick) throw std::invalid_argument("event after the end of the track");
    appendVarLen(body, event->tick - now);
    now = event->tick;
    body.insert(body.end(), event->bytes.begin(), event->bytes.end());
  }
  // The end-of-track event takes whatever time remains, so every track ends at end_tick even when
  // its last note ends earlier.
  appendVarLen(body, end_tick - now);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});

  std::vector<std::uint8_t> out{'M', 'T', 'r', 'k'};
  // The chunk length counts only the body, not the eight bytes of id and length.
  appendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<std::uint8_t> smfFile(const std::vector<Track>& tracks, std::uint32_t end_tick) {
  // The track count is stored in a two-byte field.
  if (tracks.empty() || tracks.size() > 0xFFFF) throw std::invalid_argument("bad track count");
  // The header holds chunk length 6 and format 1, followed by the track count and the division of
  // 480 ticks per quarter.
  std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  appendBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
  appendBigEndian(out, kTicksPerQuarter, 2);
  for (const Track& track : tracks) {
    const std::vector<std::uint8_t> chunk = track.chunk(end_tick);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

}  // namespace pikarin::music
