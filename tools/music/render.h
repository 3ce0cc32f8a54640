// Plays a Standard MIDI File through FluidSynth with a General MIDI soundfont and keeps what it
// would have sounded like, so the game can play a recording instead of synthesising the music
// while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "midi_reader.h"

namespace pikarin::music {

inline constexpr int kRecordingRate = 44100;

// A channel message (note, controller, program, pressure, bend) at the frame where it sounds.
struct TimedMessage {
  std::int64_t frame;
  std::uint8_t status;
  std::uint8_t data1;
  std::uint8_t data2;
};

struct Timeline {
  std::vector<TimedMessage> messages;  // in the order they sound
  std::int64_t end_frame = 0;          // where the last track ends
};

// Every channel message of every track at its frame, with the file's tempo changes applied.
// Messages at the same tick keep their order within a track, and tracks their order in the file.
Timeline timelineOf(const MidiFile& midi, int rate);

// Stereo samples, left and right interleaved, full scale at ±1.
struct Recording {
  int rate = kRecordingRate;
  std::vector<float> samples;

  std::int64_t frames() const { return static_cast<std::int64_t>(samples.size() / 2); }
};

// A piece played once sounds to its last note and on until its reverberation has died away.
// A looping piece lasts exactly one pass and begins with the end of the previous pass still
// ringing, as a synthesiser looping it would sound from its second pass on; so its end joins
// its beginning without a click or a gap.
Recording recordPiece(const MidiFile& midi, const std::string& soundfont, bool loops);

// The frames of one pass as recorded: the piece's length on the synthesiser's grid of 64-frame
// blocks (within 0.73 ms of the file's own length), which is how long a looping recording is.
std::int64_t recordedLength(const MidiFile& midi);

// Scales the recording to the given loudness (root mean square, in dB below full scale), less
// if its loudest sample would then pass the ceiling. Returns the gain applied.
double master(Recording& recording, double loudness_db, double ceiling_db);

double loudnessDb(const Recording& recording);
double peakDb(const Recording& recording);

}  // namespace pikarin::music
