/*
 * Collects a piece's parts and writes them out as a format-1 MIDI file through Track and smfFile.
 * checkLength fixes the bar count on the first part or drum line and holds every later one to it.
 * Each pitched part takes the next free channel from 0 upward, skipping the drum channel, while
 * drums share channel 9. smf() writes a conductor track with the tempo list, then one track per
 * part, all ending at the final bar line. Tempo and note ranges are checked only when smf() builds
 * the tracks.
 */
#include "score.h"

#include <algorithm>
#include <stdexcept>

#include "smf.h"

namespace pikarin::music {
namespace {

constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kSustain = 64;
constexpr int kReverb = 91;
constexpr int kChorus = 93;

}  // namespace

Score::Score(std::string title, int beats_per_bar, double bpm)
    : title_(std::move(title)), beats_per_bar_(beats_per_bar) {
  // The time signature written later always uses 4 as its denominator, so a bar is beats_per_bar_
  // quarters of 480 ticks.
  if (beats_per_bar < 1 || beats_per_bar > 12) throw std::invalid_argument("bad bar length");
  tempos_.emplace_back(0, bpm);
}

std::uint32_t Score::barTicks() const {
  return static_cast<std::uint32_t>(beats_per_bar_ * kTicksPerQuarter);
}

void Score::tempo(int bar, int beat, double bpm) {
  if (bar < 1 || beat < 1 || beat > beats_per_bar_) throw std::invalid_argument("bad tempo place");
  // Beats are quarters, so in 3/4, bar 3 beat 2 lands at 2 × 1440 + 480 = 3360 ticks. The list is
  // not sorted here; Track::chunk orders the events by tick.
  const auto tick = static_cast<std::uint32_t>(bar - 1) * barTicks() +
                    static_cast<std::uint32_t>((beat - 1) * kTicksPerQuarter);
  tempos_.emplace_back(tick, bpm);
}

void Score::checkLength(std::size_t bars) {
  // A negative count means no part has arrived yet, so the first caller sets the length. With 56
  // bars set, a 55-bar part throws "has 55 bars, the others 56".
  if (bars_ < 0) bars_ = static_cast<int>(bars);
  if (static_cast<std::size_t>(bars_) != bars) {
    throw std::invalid_argument(title_ + ": a part has " + std::to_string(bars) +
                                " bars, the others " + std::to_string(bars_));
  }
}

void Score::part(const Instrument& instrument, const Bars& bars) {
  checkLength(bars.size());
  // Channel 9 is kept for drums, so at most 15 pitched parts fit: channels 0 to 8 and 10 to 15.
  if (next_channel_ == kDrumChannel) ++next_channel_;
  if (next_channel_ > 15) throw std::invalid_argument(title_ + ": out of MIDI channels");
  try {
    Line line = parseLine(bars, {barTicks(), instrument.velocity, instrument.gate});
    // The channel is taken only after parsing succeeds, so a part that fails to parse uses none.
    parts_.push_back({instrument, next_channel_++, std::move(line)});
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(title_ + ", " + instrument.name + ": " + error.what());
  }
}

void Score::drums(const std::string& name, int volume, int reverb,
                  const std::vector<DrumLine>& lines) {
  const Instrument kit{.name = name, .program = 0, .volume = volume, .reverb = reverb, .gate = 100};
  Line all;
  for (const DrumLine& drum : lines) {
    checkLength(drum.bars.size());
    try {
      // Every drum line feeds one shared part on the drum channel, and the notes are appended line
      // after line.
      Line line = parseGrid(drum.bars, drum.key, barTicks(), drum.velocity);
      all.notes.insert(all.notes.end(), line.notes.begin(), line.notes.end());
      all.length = line.length;
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(title_ + ", " + name + " key " + std::to_string(drum.key) + ": " +
                                  error.what());
    }
  }
  parts_.push_back({kit, kDrumChannel, std::move(all)});
}

std::vector<std::uint8_t> Score::smf() const {
  if (bars_ <= 0) throw std::invalid_argument(title_ + ": no music");
  const std::uint32_t end = static_cast<std::uint32_t>(bars_) * barTicks();

  std::vector<Track> tracks(1);
  tracks[0].name(title_);
  tracks[0].timeSignature(0, beats_per_bar_, 4);
  for (const auto& [tick, bpm] : tempos_) tracks[0].tempo(tick, bpm);

  for (const Part& part : parts_) {
    Track& track = tracks.emplace_back();
    const Instrument& instrument = part.instrument;
    const int channel = part.channel;
    track.name(instrument.name);
    track.programChange(0, channel, instrument.program);
    track.controller(0, channel, kVolume, instrument.volume);
    track.controller(0, channel, kPan, instrument.pan);
    track.controller(0, channel, kReverb, instrument.reverb);
    track.controller(0, channel, kChorus, instrument.chorus);
    // Sustain starts released. Set-up events at tick 0 sort after meta events and before the first
    // notes, so program and controllers are in place when the music starts.
    track.controller(0, channel, kSustain, 0);
    for (const Note& note : part.line.notes) {
      // Each chord voice starts strum ticks after the voice below it; with strum 10, voice 2
      // sounds 20 ticks late.
      const std::uint32_t on =
          note.tick + static_cast<std::uint32_t>(note.voice * instrument.strum);
      // The release keeps the written end, so late voices are shortened rather than shifted. If
      // the delay passes the written length, the note still lasts one tick.
      const std::uint32_t off = std::max(on + 1, note.tick + note.length);
      if (off > end) throw std::invalid_argument(title_ + ": a note outlasts the piece");
      track.noteOn(on, channel, note.key, note.velocity);
      track.noteOff(off, channel, note.key);
    }
    for (const PedalChange& change : part.line.pedal) {
      track.controller(change.tick, channel, kSustain, change.down ? 127 : 0);
    }
  }
  return smfFile(tracks, end);
}

}  // namespace pikarin::music
