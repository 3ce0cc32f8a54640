/*
 * Parses a Standard MIDI File held in memory into tracks of events at absolute ticks, and throws
 * std::runtime_error on anything malformed. readSmf reads the header and then each MTrk chunk with
 * one Cursor over the whole file. It hands each chunk to readTrack through a second Cursor bounded
 * to that chunk's declared length, then moves the outer cursor past the chunk. readTrack adds up
 * delta times, follows running status and requires end-of-track to come last. readBytes loads a
 * file for readSmf.
 */
#include "midi_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pikarin::music {
namespace {

// Reads forward through bytes_ between a start and an end offset; every read checks against end_,
// so a chunk's contents can never be read past its declared length. It holds a reference, so the
// vector must outlive the cursor.
class Cursor {
 public:
  Cursor(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
      : bytes_(bytes), pos_(begin), end_(end) {}

  bool done() const { return pos_ >= end_; }
  std::size_t pos() const { return pos_; }
  std::uint8_t peek() const {
    if (done()) throw std::runtime_error("read past the end of a chunk");
    return bytes_[pos_];
  }
  std::uint8_t byte() {
    const std::uint8_t value = peek();
    ++pos_;
    return value;
  }
  // Unsigned big-endian number of count bytes, with count at most four; the bytes 00 00 00 06 give
  // 6.
  std::uint32_t bigEndian(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | byte();
    return value;
  }
  // MIDI variable-length number: seven bits per byte, and a set top bit means another byte
  // follows. The bytes 81 00 give 128, and a fifth byte throws.
  std::uint32_t varLen() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t next = byte();
      value = (value << 7) | (next & 0x7Fu);
      if ((next & 0x80u) == 0) return value;
    }
    throw std::runtime_error("variable-length number longer than four bytes");
  }
  std::string tag() {
    std::string text;
    for (int i = 0; i < 4; ++i) text.push_back(static_cast<char>(byte()));
    return text;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_;
  std::size_t end_;
};

// Only program change (0xC0) and channel pressure (0xD0) carry one data byte; every other channel
// message carries two.
int dataBytes(std::uint8_t status) {
  switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
      return 1;
    default:
      return 2;
  }
}

MidiTrack readTrack(Cursor& chunk) {
  MidiTrack track;
  // now is the absolute tick, the sum of all delta times so far; running is the last channel
  // status, with 0 meaning none has been seen yet.
  std::uint32_t now = 0;
  std::uint8_t running = 0;
  bool ended = false;
  while (!chunk.done()) {
    if (ended) throw std::runtime_error("events after the end-of-track");
    now += chunk.varLen();
    MidiEvent event{now, 0, 0, {}};
    // Peeked rather than read: under running status this byte is the first data byte and must stay
    // for the data loop.
    std::uint8_t first = chunk.peek();
    if (first == 0xFF) {
      chunk.byte();
      event.status = 0xFF;
      event.meta_type = chunk.byte();
      const std::uint32_t length = chunk.varLen();
      for (std::uint32_t i = 0; i < length; ++i) event.data.push_back(chunk.byte());
      // Meta type 0x2F is end-of-track, which fixes the track's end tick; type 0x03 is the track
      // name.
      if (event.meta_type == 0x2F) {
        ended = true;
        track.end_tick = now;
      }
      if (event.meta_type == 0x03) track.name.assign(event.data.begin(), event.data.end());
    } else if (first == 0xF0 || first == 0xF7) {
      throw std::runtime_error("unexpected system-exclusive event");
    } else {
      // A byte with the top bit set is a new status; otherwise the earlier status is reused and
      // this byte is data.
      if (first & 0x80) {
        running = chunk.byte();
      } else if (running == 0) {
        throw std::runtime_error("running status with no status before it");
      }
      event.status = running;
      for (int i = 0; i < dataBytes(running); ++i) {
        const std::uint8_t value = chunk.byte();
        if (value & 0x80) throw std::runtime_error("data byte with the top bit set");
        event.data.push_back(value);
      }
    }
    track.events.push_back(std::move(event));
  }
  // Also rejects an empty chunk, since the loop never runs and no end-of-track is seen.
  if (!ended) throw std::runtime_error("track without end-of-track");
  return track;
}

}  // namespace

MidiFile readSmf(const std::vector<std::uint8_t>& bytes) {
  Cursor file(bytes, 0, bytes.size());
  // The header chunk must be tagged MThd and declare exactly six bytes: format, track count and
  // division.
  if (file.tag() != "MThd" || file.bigEndian(4) != 6) throw std::runtime_error("bad header");
  MidiFile midi;
  midi.format = static_cast<int>(file.bigEndian(2));
  const std::uint32_t tracks = file.bigEndian(2);
  midi.division = static_cast<int>(file.bigEndian(2));
  for (std::uint32_t i = 0; i < tracks; ++i) {
    if (file.tag() != "MTrk") throw std::runtime_error("expected a track chunk");
    const std::uint32_t length = file.bigEndian(4);
    const std::size_t begin = file.pos();
    // Checked before the chunk cursor is built, so a declared length that runs past the file is
    // reported as such rather than as a read past the end.
    if (begin + length > bytes.size()) throw std::runtime_error("chunk runs past the file");
    Cursor chunk(bytes, begin, begin + length);
    midi.tracks.push_back(readTrack(chunk));
    // The outer cursor has no seek, so it moves past the chunk one byte at a time; the check above
    // keeps this from throwing.
    for (std::uint32_t skip = 0; skip < length; ++skip) file.byte();
  }
  // Bytes after the declared number of tracks are rejected.
  if (!file.done()) throw std::runtime_error("bytes after the last track");
  return midi;
}

// Returns the whole file as bytes, and throws if it cannot be opened.
std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace pikarin::music
