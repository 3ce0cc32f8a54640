/*
 * Tests the standard MIDI file writer and reader and the Score that builds parts into a file:
 * variable-length numbers, event order within a track, end-of-track ticks, chunk length checks,
 * how parts must cover the piece, strumming, channel assignment and sustain pedal. Files written
 * with smfFile or Score::smf are read back with readSmf, so each check passes through both writer
 * and reader.
 */
#include "smf.h"

#include <gtest/gtest.h>

#include <vector>

#include "midi_reader.h"
#include "score.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SmfWriter, VariableLengthNumbers) {
  // Seven bits per byte, most significant first, with the high bit set on every byte but the last:
  // 0x80 is 1 * 128 + 0, so 0x81 0x00; 0x3FFF is 127 * 128 + 127, so 0xFF 0x7F; 0x0FFFFFFF is the
  // largest that fits in four bytes.
  const std::pair<std::uint32_t, Bytes> cases[] = {
      {0, {0x00}},
      {0x40, {0x40}},
      {0x7F, {0x7F}},
      {0x80, {0x81, 0x00}},
      {0x2000, {0xC0, 0x00}},
      {0x3FFF, {0xFF, 0x7F}},
      {0x4000, {0x81, 0x80, 0x00}},
      {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const auto& [value, expected] : cases) {
    Bytes out;
    pikarin::music::appendVarLen(out, value);
    EXPECT_EQ(out, expected) << value;
  }
  Bytes out;
  // 0x10000000 needs more than 28 bits, so it would take a fifth byte, and appendVarLen throws
  // instead.
  EXPECT_THROW(pikarin::music::appendVarLen(out, 0x10000000), std::invalid_argument);
}

TEST(SmfWriter, TracksComeOutInTimeOrderAndEndWhereAsked) {
  std::vector<pikarin::music::Track> tracks(2);
  tracks[0].name("conductor");
  tracks[0].tempo(0, 120);
  tracks[0].timeSignature(0, 3, 4);
  // Added out of order; the repeated key is released before it is struck again.
  tracks[1].noteOn(480, 2, 60, 90);
  tracks[1].noteOff(960, 2, 60);
  tracks[1].noteOn(0, 2, 60, 100);
  tracks[1].noteOff(480, 2, 60);
  tracks[1].programChange(0, 2, 24);

  // 1440 becomes the tick of each track's end-of-track event.
  const Bytes bytes = pikarin::music::smfFile(tracks, 1440);
  const auto midi = pikarin::music::readSmf(bytes);
  ASSERT_EQ(midi.tracks.size(), 2u);
  EXPECT_EQ(midi.format, 1);
  EXPECT_EQ(midi.division, pikarin::music::kTicksPerQuarter);
  EXPECT_EQ(midi.tracks[0].name, "conductor");
  // events[0] is the track name, so the tempo is the second event: 60,000,000 / 120 = 500000
  // microseconds per quarter, written big-endian in three bytes.
  const auto& tempo = midi.tracks[0].events[1];
  EXPECT_EQ(tempo.data, (Bytes{0x07, 0xA1, 0x20}));  // 500000 microseconds per quarter
  // Time signature data is numerator 3, denominator as a power of two (2 for 4), then 24 and 8.
  EXPECT_EQ(midi.tracks[0].events[2].data, (Bytes{3, 2, 24, 8}));

  const auto& events = midi.tracks[1].events;
  // Events are sorted by tick; at tick 0 the program change precedes the note on, and at 480 the
  // note off (0x82) precedes the next note on, so the key is never struck while still held.
  const std::vector<std::pair<std::uint32_t, int>> expected = {
      {0, 0xC2}, {0, 0x92}, {480, 0x82}, {480, 0x92}, {960, 0x82}, {1440, 0xFF}};
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].tick, expected[i].first) << i;
    EXPECT_EQ(events[i].status, expected[i].second) << i;
  }
  EXPECT_EQ(midi.tracks[1].end_tick, 1440u);

  // A note off at 1441 lies past the requested end of 1440, so writing fails; channel 16 and key
  // 128 are outside 0–15 and 0–127 and fail when added.
  tracks[1].noteOff(1441, 2, 61);
  EXPECT_THROW(pikarin::music::smfFile(tracks, 1440), std::invalid_argument);
  EXPECT_THROW(tracks[1].noteOn(0, 16, 60, 90), std::invalid_argument);
  EXPECT_THROW(tracks[1].noteOn(0, 0, 128, 90), std::invalid_argument);
}

// The header chunk takes 14 bytes, so the first track's length field is bytes 18 to 21,
// big-endian, and byte 21 is its lowest byte.
TEST(SmfReader, RejectsBrokenChunks) {
  std::vector<pikarin::music::Track> tracks(1);
  tracks[0].noteOn(0, 0, 60, 90);
  tracks[0].noteOff(10, 0, 60);
  const Bytes good = pikarin::music::smfFile(tracks, 20);
  ASSERT_NO_THROW(pikarin::music::readSmf(good));

  // Even with the extra byte present, a length that disagrees with the track's events is rejected.
  Bytes long_chunk = good;
  long_chunk[21] += 1;  // the track length field claims a byte more
  long_chunk.push_back(0);
  EXPECT_THROW(pikarin::music::readSmf(long_chunk), std::runtime_error);
  Bytes short_chunk = good;
  short_chunk[21] -= 1;
  EXPECT_THROW(pikarin::music::readSmf(short_chunk), std::runtime_error);
  Bytes truncated(good.begin(), good.end() - 1);
  EXPECT_THROW(pikarin::music::readSmf(truncated), std::runtime_error);
}

TEST(Score, PartsMustCoverThePieceAndNotesStayInside) {
  // A first part of two bars sets the piece's length; the failing calls give a part or drum kit of
  // another bar count, and a bar holding only three of the four beats.
  pikarin::music::Score score("test", 4, 100);
  score.part({.name = "a", .program = 0}, {"c4/1", "d4/1"});
  EXPECT_THROW(score.part({.name = "b", .program = 0}, {"c4/1"}), std::invalid_argument);
  EXPECT_THROW(score.drums("kit", 100, 0, {{36, 80, {"x", "x", "x"}}}), std::invalid_argument);
  EXPECT_THROW(score.part({.name = "c", .program = 0}, {"c4/1", "c4/2 c4/4"}),
               std::invalid_argument);

  // A chord strummed slower than it lasts would spill past the end; the writer refuses.
  pikarin::music::Score late("test", 4, 100);
  // The rest takes the chord to tick 1440 and it lasts until the piece's end at 1920, but
  // strumming 300 ticks per note starts the third note at 1440 + 600 = 2040, already past the end.
  late.part({.name = "a", .program = 0, .gate = 100, .strum = 300}, {"r/2. c4+e4+g4/4"});
  EXPECT_THROW(late.smf(), std::invalid_argument);
}

TEST(Score, ChannelsStrumAndPedal) {
  pikarin::music::Score score("test", 3, 90);
  // tempo(2, 2, 60) lands at bar 2, beat 2, counted from one: one bar of three quarters (1440)
  // plus one quarter (480).
  score.tempo(2, 2, 60);
  for (int i = 0; i < 10; ++i) {
    score.part(
        {.name = "p" + std::to_string(i), .program = i, .gate = 50, .strum = i == 0 ? 12 : 0},
        {"ped c4+e4+g4/2.", "r/2."});
  }
  score.drums("kit", 100, 0, {{36, 80, {"x..", "..x"}}});
  const auto midi = pikarin::music::readSmf(score.smf());
  // One conductor track, ten parts and the kit make twelve tracks.
  ASSERT_EQ(midi.tracks.size(), 12u);

  std::uint32_t tempo_tick = 0;
  for (const auto& event : midi.tracks[0].events) {
    if (event.meta_type == 0x51) tempo_tick = event.tick;
  }
  EXPECT_EQ(tempo_tick, 1440u + 480u);

  std::vector<std::uint32_t> strum_ticks;
  for (const auto& event : midi.tracks[1].events) {
    if (event.isNoteOn()) strum_ticks.push_back(event.tick);
  }
  // With strum 12, the three chord notes start 12 ticks apart; parts with strum 0 are not checked
  // here.
  EXPECT_EQ(strum_ticks, (std::vector<std::uint32_t>{0, 12, 24}));

  // Ten melodic parts skip channel 10, which the kit keeps for itself.
  std::vector<int> channels;
  // Only the first channel event after any meta events is read from each track, which gives the
  // channel that track uses.
  for (std::size_t t = 1; t < midi.tracks.size(); ++t) {
    for (const auto& event : midi.tracks[t].events) {
      if (event.status != 0xFF) {
        channels.push_back(event.channel());
        break;
      }
    }
  }
  // The first nine parts take channels 0 to 8, the tenth jumps to 10, and the kit gets channel 9
  // (channel 10 counted from one).
  EXPECT_EQ(channels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9}));

  int pedal_events = 0;
  bool down = false;
  for (const auto& event : midi.tracks[2].events) {
    // Controller 64 is the sustain pedal; a value of 64 or more means down.
    if (event.kind() == 0xB0 && event.data[0] == 64) {
      ++pedal_events;
      down = event.data[1] >= 64;
    }
  }
  EXPECT_EQ(pedal_events, 3);  // cleared at the start, pressed, released at the end
  EXPECT_FALSE(down);
}

}  // namespace
