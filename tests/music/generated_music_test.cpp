// Checks the four files the build wrote, as the game's player will read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "midi_reader.h"
#include "pieces.h"

namespace {

using pikarin::music::MidiEvent;
using pikarin::music::MidiFile;

// The expectations for one generated piece: its file name in the build's music folder, whether the
// game loops it, the tempo it must open at, the bounds of its length in seconds, and whether it
// plays any drum notes.
struct Expected {
  const char* file;
  bool looped;
  double bpm;
  double min_seconds;
  double max_seconds;
  bool percussion;
};

// GoogleTest prints a parameter through this, so a failing instance names only its file instead of
// dumping the whole struct.
void PrintTo(const Expected& expected, std::ostream* out) {
  *out << expected.file;
}

const Expected kPieces[] = {
    {"msensei.mid", false, 132, 30, 45, true},
    {"spain.mid", true, 140, 60, 90, true},
    {"hajou.mid", true, 150, 60, 90, true},
    {"daremo.mid", true, 76, 90, 120, false},
};

// Used both by the fixture to read each piece and by the reproducibility test to compare against
// what the composer writes.
std::string pathOf(const char* file) {
  return std::string(PIKARIN_MUSIC_DIR) + "/" + file;
}

// One set-tempo event: where it takes effect and the length of a quarter note in microseconds.
struct Tempo {
  std::uint32_t tick;
  std::uint32_t micros_per_quarter;
};

class GeneratedMusic : public testing::TestWithParam<Expected> {
 protected:
  // Collects state from every track: end_ is the latest end tick of any track, tempos_ holds every
  // set-tempo event (0x51), and beats_per_bar_ takes the numerator of the last time signature
  // (0x58) met.
  void SetUp() override {
    ASSERT_NO_THROW(
        midi_ = pikarin::music::readSmf(pikarin::music::readBytes(pathOf(GetParam().file))));
    for (const auto& track : midi_.tracks) {
      end_ = std::max(end_, track.end_tick);
      for (const MidiEvent& event : track.events) {
        if (event.status == 0xFF && event.meta_type == 0x51) {
          // The three data bytes are big-endian, so 07 A1 20 gives 500000 microseconds, which is
          // 120 beats a minute.
          tempos_.push_back(
              {event.tick, static_cast<std::uint32_t>(event.data[0] << 16 | event.data[1] << 8 |
                                                      event.data[2])});
        }
        if (event.status == 0xFF && event.meta_type == 0x58) beats_per_bar_ = event.data[0];
      }
    }
    // Tempo events can come from several tracks, and seconds() needs them in ascending tick order.
    std::ranges::sort(tempos_, [](const Tempo& a, const Tempo& b) { return a.tick < b.tick; });
  }

  // Sums the time of each stretch between tempo changes at that stretch's tempo; changes at or
  // after `tick` are ignored. At division 480 and 500000 microseconds a quarter, tick 960 gives
  // 960 × 0.5 / 480 = 1.0 second.
  double seconds(std::uint32_t tick) const {
    double total = 0;
    std::uint32_t from = 0;
    std::uint32_t micros = 500000;  // the standard's default before any tempo event
    for (const Tempo& tempo : tempos_) {
      if (tempo.tick >= tick) break;
      total += static_cast<double>(tempo.tick - from) * micros / 1e6 / midi_.division;
      from = tempo.tick;
      micros = tempo.micros_per_quarter;
    }
    return total + static_cast<double>(tick - from) * micros / 1e6 / midi_.division;
  }

  // The bar length in ticks, counting each beat as one division: 4 beats at 480 give 1920.
  std::uint32_t barTicks() const {
    return static_cast<std::uint32_t>(beats_per_bar_ * midi_.division);
  }

  MidiFile midi_;
  std::vector<Tempo> tempos_;
  std::uint32_t end_ = 0;
  // Stays 4 when the file has no time signature.
  int beats_per_bar_ = 4;
};

TEST_P(GeneratedMusic, IsAFormatOneFileWhoseTracksAllEndTogether) {
  EXPECT_EQ(midi_.format, 1);
  EXPECT_EQ(midi_.division, 480);
  ASSERT_GE(midi_.tracks.size(), 4u) << "conductor plus at least melody, harmony and bass";
  for (const auto& track : midi_.tracks) {
    ASSERT_FALSE(track.events.empty());
    EXPECT_EQ(track.events.back().meta_type, 0x2F) << track.name;
    // A track whose end-of-track falls before the others' would make a loop restart out of step.
    EXPECT_EQ(track.end_tick, end_) << track.name << " ends early";
  }
}

TEST_P(GeneratedMusic, TempoAndLengthSuitTheScene) {
  ASSERT_FALSE(tempos_.empty());
  EXPECT_EQ(tempos_.front().tick, 0u);
  // 60 million microseconds a minute over microseconds a quarter; the tolerance is 3%, so 132 bpm
  // accepts about 128 to 136.
  const double bpm = 60e6 / tempos_.front().micros_per_quarter;
  EXPECT_NEAR(bpm, GetParam().bpm, GetParam().bpm * 0.03);
  const double length = seconds(end_);
  EXPECT_GE(length, GetParam().min_seconds);
  EXPECT_LE(length, GetParam().max_seconds);
  // A looped piece must keep one tempo throughout, since playback restarts from the opening tempo.
  if (GetParam().looped) {
    for (const Tempo& tempo : tempos_) {
      EXPECT_EQ(tempo.micros_per_quarter, tempos_.front().micros_per_quarter)
          << "a loop must restart at the tempo it ended in";
    }
  }
}

TEST_P(GeneratedMusic, EveryNoteAndPedalIsReleasedByTheEnd) {
  for (const auto& track : midi_.tracks) {
    // Keyed by (channel, key); a second note-on before the release, or a release with no entry,
    // fails, and whatever is left after the last event was never released.
    std::map<std::pair<int, int>, std::uint32_t> sounding;  // (channel, key) -> start
    std::map<int, bool> pedal_down;
    for (const MidiEvent& event : track.events) {
      if (event.status == 0xFF) continue;
      const auto note = std::make_pair(event.channel(), int{event.data[0]});
      if (event.isNoteOn()) {
        EXPECT_FALSE(sounding.contains(note))
            << track.name << ": key " << note.second << " struck again at " << event.tick
            << " while still sounding";
        sounding[note] = event.tick;
      } else if (event.isNoteOff()) {
        EXPECT_TRUE(sounding.erase(note) == 1)
            << track.name << ": release of a silent key " << note.second << " at " << event.tick;
      } else if (event.kind() == 0xB0 && event.data[0] == 64) {
        // Controller 64 is the sustain pedal; values of 64 and above mean down, and only the last
        // value per channel is kept.
        pedal_down[event.channel()] = event.data[1] >= 64;
      }
    }
    for (const auto& [note, start] : sounding) {
      ADD_FAILURE() << track.name << ": key " << note.second << " from tick " << start
                    << " is never released";
    }
    for (const auto& [channel, down] : pedal_down) {
      EXPECT_FALSE(down) << track.name << ": sustain pedal still held at the end";
    }
  }
}

TEST_P(GeneratedMusic, PercussionOnlyOnChannelTenAndEveryOtherPartHasAnInstrument) {
  int drum_notes = 0;
  for (const auto& track : midi_.tracks) {
    std::set<int> channels;
    std::set<int> programmed;
    for (const MidiEvent& event : track.events) {
      if (event.status == 0xFF) continue;
      channels.insert(event.channel());
      if (event.kind() == 0xC0) programmed.insert(event.channel());
      if (!event.isNoteOn()) continue;
      // Channel 9 counted from zero is the tenth, the General MIDI percussion channel.
      if (event.channel() == 9) {
        ++drum_notes;
        // The standard kit, with the extra sounds (castanets among them) of the usual sets.
        EXPECT_GE(event.data[0], 27) << track.name;
        EXPECT_LE(event.data[0], 87) << track.name;
      } else {
        // Every other channel needs a program change earlier in the same track before its first
        // note.
        EXPECT_TRUE(programmed.contains(event.channel()))
            << track.name << " plays before choosing its instrument";
      }
    }
    EXPECT_LE(channels.size(), 1u) << track.name << " mixes channels";
  }
  // Drums must appear exactly when the piece is expected to have them.
  EXPECT_EQ(drum_notes > 0, GetParam().percussion);
}

TEST_P(GeneratedMusic, EndsOnABarLineAndLoopsWithoutADeadBar) {
  ASSERT_GT(end_, 0u);
  EXPECT_EQ(end_ % barTicks(), 0u) << "the end-of-track must sit on the last bar line";
  if (!GetParam().looped) return;
  bool first_bar_sounds = false;
  bool last_bar_sounds = false;
  for (const auto& track : midi_.tracks) {
    for (const MidiEvent& event : track.events) {
      if (event.status == 0xFF || !event.isNoteOn()) continue;
      first_bar_sounds |= event.tick < barTicks();
      // For example, with 1920-tick bars and end_ at 61440, the last bar starts at tick 59520.
      last_bar_sounds |= event.tick >= end_ - barTicks();
    }
  }
  EXPECT_TRUE(first_bar_sounds);
  EXPECT_TRUE(last_bar_sounds) << "the last bar should lead into the first";
}

TEST_P(GeneratedMusic, HasSectionsRatherThanOneShortPhraseRepeated) {
  // Everything that starts in a bar, as (track, offset in the bar, key), per bar.
  const std::uint32_t bar = barTicks();
  // One set per whole bar; two bars with identical sets count as one in `distinct` below.
  std::vector<std::set<std::tuple<std::size_t, std::uint32_t, int>>> bars(end_ / bar);
  std::set<int> melody_keys;
  for (std::size_t t = 0; t < midi_.tracks.size(); ++t) {
    for (const MidiEvent& event : midi_.tracks[t].events) {
      if (event.status == 0xFF || !event.isNoteOn() || event.tick >= end_) continue;
      bars[event.tick / bar].insert({t, event.tick % bar, event.data[0]});
      // Track 1 is taken as the lead part, coming right after the conductor track at index 0.
      if (t == 1) melody_keys.insert(event.data[0]);
    }
  }
  const std::set distinct(bars.begin(), bars.end());
  // At least half the bars must differ: 32 bars need 16 distinct ones.
  EXPECT_GE(distinct.size() * 2, bars.size()) << "too much of the piece repeats bar for bar";
  EXPECT_GE(melody_keys.size(), 7u) << "the lead part should be a tune, not a figure";
}

INSTANTIATE_TEST_SUITE_P(Pieces, GeneratedMusic, testing::ValuesIn(kPieces),
                         [](const testing::TestParamInfo<Expected>& param) {
                           std::string name = param.param.file;
                           // Names each instance after its file up to the first dot, so
                           // "spain.mid" becomes "spain".
                           return name.substr(0, name.find('.'));
                         });

TEST(MusicFiles, AreWrittenTheSameOnEveryBuild) {
  for (const pikarin::music::Piece& piece : pikarin::music::pieces()) {
    // Composing twice and comparing catches output that varies from run to run, and the comparison
    // with the file in the build tree catches a stale file.
    const std::vector<std::uint8_t> first = piece.compose().smf();
    EXPECT_EQ(first, piece.compose().smf()) << piece.file;
    EXPECT_EQ(first, pikarin::music::readBytes(pathOf(piece.file)))
        << piece.file << " in the build tree is not what the composer writes now";
  }
}

}  // namespace
