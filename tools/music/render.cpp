#include "render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace pikarin::music {
namespace {

struct TempoChange {
  std::uint32_t tick;
  std::uint32_t micros_per_quarter;
};

// Seconds from the start of the file to each tick, through the file's tempo changes.
class TempoMap {
 public:
  explicit TempoMap(const MidiFile& midi) : division_(midi.division) {
    if (division_ <= 0 || (division_ & 0x8000) != 0) {
      throw std::runtime_error("only ticks per quarter note are supported");
    }
    for (const MidiTrack& track : midi.tracks) {
      for (const MidiEvent& event : track.events) {
        if (event.status == 0xFF && event.meta_type == 0x51 && event.data.size() == 3) {
          changes_.push_back(
              {event.tick, static_cast<std::uint32_t>(event.data[0] << 16 | event.data[1] << 8 |
                                                      event.data[2])});
        }
      }
    }
    std::ranges::stable_sort(
        changes_, [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  }

  double seconds(std::uint32_t tick) const {
    double total = 0;
    std::uint32_t from = 0;
    std::uint32_t micros = 500000;  // the standard's tempo before any change: 120 per minute
    for (const TempoChange& change : changes_) {
      if (change.tick >= tick) break;
      total += ticksToSeconds(change.tick - from, micros);
      from = change.tick;
      micros = change.micros_per_quarter;
    }
    return total + ticksToSeconds(tick - from, micros);
  }

 private:
  double ticksToSeconds(std::uint32_t ticks, std::uint32_t micros) const {
    return static_cast<double>(ticks) * micros / 1e6 / division_;
  }

  int division_;
  std::vector<TempoChange> changes_;
};

struct SettingsDeleter {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};

// FluidSynth with the soundfont loaded, its output appended to a recording.
class Synthesiser {
 public:
  explicit Synthesiser(const std::string& soundfont) : settings_(new_fluid_settings()) {
    if (!settings_) throw std::runtime_error("FluidSynth has no settings");
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRecordingRate);
    // One thread and no randomness: the same file always records the same samples.
    fluid_settings_setint(settings_.get(), "synth.cpu-cores", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (!synth_) throw std::runtime_error("FluidSynth did not start");
    if (fluid_synth_sfload(synth_.get(), soundfont.c_str(), 1) == FLUID_FAILED) {
      throw std::runtime_error("cannot load the soundfont " + soundfont);
    }
  }

  void send(const TimedMessage& message) {
    fluid_synth_t* synth = synth_.get();
    const int channel = message.status & 0x0F;
    switch (message.status & 0xF0) {
      case 0x80:
        fluid_synth_noteoff(synth, channel, message.data1);
        break;
      case 0x90:
        if (message.data2 == 0) {
          fluid_synth_noteoff(synth, channel, message.data1);
        } else {
          fluid_synth_noteon(synth, channel, message.data1, message.data2);
        }
        break;
      case 0xA0:
        fluid_synth_key_pressure(synth, channel, message.data1, message.data2);
        break;
      case 0xB0:
        fluid_synth_cc(synth, channel, message.data1, message.data2);
        break;
      case 0xC0:
        fluid_synth_program_change(synth, channel, message.data1);
        break;
      case 0xD0:
        fluid_synth_channel_pressure(synth, channel, message.data1);
        break;
      case 0xE0:
        fluid_synth_pitch_bend(synth, channel, message.data1 | message.data2 << 7);
        break;
      default:
        break;
    }
  }

  // Appends the synthesiser's output up to `frame` frames in all.
  void recordUntil(Recording& recording, std::int64_t frame) {
    constexpr int kBlock = 4096;
    float left[kBlock];
    float right[kBlock];
    while (recording.frames() < frame) {
      const int count =
          static_cast<int>(std::min<std::int64_t>(kBlock, frame - recording.frames()));
      if (fluid_synth_write_float(synth_.get(), count, left, 0, 1, right, 0, 1) != FLUID_OK) {
        throw std::runtime_error("FluidSynth could not render");
      }
      const std::size_t at = recording.samples.size();
      recording.samples.resize(at + 2 * static_cast<std::size_t>(count));
      for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        recording.samples[at + 2 * i] = left[i];
        recording.samples[at + 2 * i + 1] = right[i];
      }
    }
  }

 private:
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings_;
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;
};

// FluidSynth takes in messages only between the blocks of 64 frames it renders. So each message
// is put on that grid itself, and a piece made a whole number of blocks long: then the second
// pass of a loop is timed exactly like the first, and the recording's end joins its start.
constexpr std::int64_t kSynthBlock = 64;

std::int64_t onSynthBlocks(std::int64_t frame) {
  return (frame + kSynthBlock / 2) / kSynthBlock * kSynthBlock;
}

double toDb(double level) {
  return level > 0 ? 20.0 * std::log10(level) : -1000.0;
}

float peakOf(const float* begin, const float* end) {
  float peak = 0;
  for (const float* sample = begin; sample != end; ++sample)
    peak = std::max(peak, std::fabs(*sample));
  return peak;
}

}  // namespace

Timeline timelineOf(const MidiFile& midi, int rate) {
  const TempoMap tempo(midi);
  struct Placed {
    std::uint32_t tick;
    std::size_t track;
    std::size_t index;
    const MidiEvent* event;
  };
  std::vector<Placed> placed;
  std::uint32_t end_tick = 0;
  for (std::size_t t = 0; t < midi.tracks.size(); ++t) {
    const MidiTrack& track = midi.tracks[t];
    end_tick = std::max(end_tick, track.end_tick);
    for (std::size_t i = 0; i < track.events.size(); ++i) {
      const MidiEvent& event = track.events[i];
      if (event.status >= 0x80 && event.status < 0xF0) placed.push_back({event.tick, t, i, &event});
    }
  }
  std::ranges::sort(placed, [](const Placed& a, const Placed& b) {
    return std::tie(a.tick, a.track, a.index) < std::tie(b.tick, b.track, b.index);
  });
  const auto frameOf = [&](std::uint32_t tick) {
    return static_cast<std::int64_t>(std::llround(tempo.seconds(tick) * rate));
  };
  Timeline timeline;
  for (const Placed& at : placed) {
    const MidiEvent& event = *at.event;
    timeline.messages.push_back({frameOf(at.tick), event.status, event.data.at(0),
                                 event.data.size() > 1 ? event.data[1] : std::uint8_t{0}});
  }
  timeline.end_frame = frameOf(end_tick);
  return timeline;
}

std::int64_t recordedLength(const MidiFile& midi) {
  return onSynthBlocks(timelineOf(midi, kRecordingRate).end_frame);
}

Recording recordPiece(const MidiFile& midi, const std::string& soundfont, bool loops) {
  const Timeline timeline = timelineOf(midi, kRecordingRate);
  const std::int64_t length = onSynthBlocks(timeline.end_frame);
  if (length <= 0) throw std::runtime_error("the piece has no length");
  Synthesiser synth(soundfont);
  Recording recording;
  // Plays a pass starting at `offset`, up to `until` frames into it. Messages at `until` itself
  // are sent too: they are the releases at the very end of a piece.
  const auto play = [&](std::int64_t offset, std::int64_t until) {
    for (const TimedMessage& message : timeline.messages) {
      const std::int64_t frame = onSynthBlocks(message.frame);
      if (frame > until) break;
      synth.recordUntil(recording, offset + frame);
      synth.send(message);
    }
    synth.recordUntil(recording, offset + until);
  };

  if (loops) {
    // The second of two passes, and the start of a third. FluidSynth's chorus sweeps on its own
    // slow cycle, which is elsewhere in it when the third pass starts than when the second
    // did; so the second pass's first tenth of a second fades in from the third's, and its end
    // then runs on into its start exactly as it would into a third pass.
    const std::int64_t join = std::min<std::int64_t>(kRecordingRate / 10, length);
    play(0, length);
    play(length, length);
    play(2 * length, join);
    std::vector<float> pass(recording.samples.begin() + 2 * length,
                            recording.samples.begin() + 4 * length);
    const float* third = recording.samples.data() + 4 * length;
    for (std::int64_t frame = 0; frame < join; ++frame) {
      const float second_share = (static_cast<float>(frame) + 0.5f) / static_cast<float>(join);
      for (std::int64_t i = 2 * frame; i < 2 * frame + 2; ++i) {
        pass[i] = (1 - second_share) * third[i] + second_share * pass[i];
      }
    }
    recording.samples = std::move(pass);
    return recording;
  }

  play(0, length);
  // The reverberation after the last note, a tenth of a second at a time, until a tenth is
  // below what 16 bits can hold even after mastering raises it.
  constexpr std::int64_t kStep = kRecordingRate / 10;
  constexpr std::int64_t kLongestTail = std::int64_t{8} * kRecordingRate;
  constexpr float kSilent = 1e-5f;
  while (recording.frames() < length + kLongestTail) {
    const std::int64_t from = recording.frames();
    synth.recordUntil(recording, from + kStep);
    const float* samples = recording.samples.data();
    if (peakOf(samples + 2 * from, samples + recording.samples.size()) < kSilent) break;
  }
  return recording;
}

double loudnessDb(const Recording& recording) {
  if (recording.samples.empty()) return toDb(0);
  double sum = 0;
  for (const float sample : recording.samples) sum += static_cast<double>(sample) * sample;
  return toDb(std::sqrt(sum / static_cast<double>(recording.samples.size())));
}

double peakDb(const Recording& recording) {
  const float* samples = recording.samples.data();
  return toDb(peakOf(samples, samples + recording.samples.size()));
}

double master(Recording& recording, double loudness_db, double ceiling_db) {
  const double peak = peakDb(recording);
  if (peak < -900) return 1.0;  // silence stays silence
  const double gain_db = std::min(loudness_db - loudnessDb(recording), ceiling_db - peak);
  const double gain = std::pow(10.0, gain_db / 20.0);
  for (float& sample : recording.samples) sample = static_cast<float>(sample * gain);
  return gain;
}

}  // namespace pikarin::music
