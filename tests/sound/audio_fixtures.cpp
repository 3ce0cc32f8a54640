/*
 * Builds the fixtures the sound tests play against. GeneratedAssets writes sine tones (as wave or
 * Ogg Vorbis files), raw bytes and a one-note MIDI file into a fresh temporary folder, which is
 * the asset folder while the object lives. DiskAudio points SDL's disk driver at a temporary file
 * and reads that file back as one loudness value per frame. Open must succeed before the frame
 * helpers are used, since frequency_ and channels_ stay zero until then. The Wait helpers poll the
 * growing file until their condition holds or the deadline passes, and Peak and LoudFrames
 * summarise a range of the capture.
 */
#include "audio_fixtures.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <thread>

#include "ogg_vorbis_writer.h"
#include "platform/audio_device.h"
#include "support/poll_until.h"
#include "wave_writer.h"

namespace pikarin::testing_audio {
namespace fs = std::filesystem;
namespace {

fs::path FreshDir(const char* prefix) {
  // A random suffix keeps separate test runs apart; without an error_code, create_directories
  // throws if the folder cannot be made.
  auto dir = fs::temp_directory_path() / (prefix + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  return dir;
}

// Appends the low `bytes` bytes of `value`, most significant first, as MIDI headers require:
// PutBig(s, 480, 2) appends 0x01 0xE0.
void PutBig(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Builds a MIDI variable-length quantity: seven bits per byte, most significant group first, with
// the high bit set on every byte but the last. For example, 960 becomes 0x87 0x40.
void PutVarLen(std::string& out, std::uint32_t value) {
  std::string bytes(1, static_cast<char>(value & 0x7f));
  while ((value >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
  out += bytes;
}

}  // namespace

// dir_ is declared before assets_, so the folder exists by the time the asset scope is given its
// path.
GeneratedAssets::GeneratedAssets() : dir_(FreshDir("pikarin-sound-")), assets_(dir_) {}

GeneratedAssets::~GeneratedAssets() {
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::error_code error;
  fs::remove_all(dir_, error);
}

void GeneratedAssets::WriteBytes(const std::string& name, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete before any
  // test reads it.
  std::ofstream(dir_ / name, std::ios::binary) << bytes;
}

namespace {

constexpr int kToneRate = 44100;

std::vector<std::int16_t> Tone(double hertz, double seconds, std::int16_t amplitude) {
  // The sample count is seconds times 44100, rounded: 0.3 s gives 13230 samples.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * kToneRate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(i) / kToneRate;
    samples[i] = static_cast<std::int16_t>(std::lround(amplitude * std::sin(phase)));
  }
  return samples;
}

}  // namespace

void GeneratedAssets::WriteTone(const std::string& name, double hertz, double seconds,
                                std::int16_t amplitude) {
  wave::WriteWaveFile(dir_ / name, Tone(hertz, seconds, amplitude),
                      {.channels = 1, .sample_rate = kToneRate});
}

void GeneratedAssets::WriteOggTone(const std::string& name, double hertz, double seconds,
                                   std::int16_t amplitude) {
  ogg::WriteOggVorbisFile(dir_ / name, Tone(hertz, seconds, amplitude),
                          {.channels = 1, .sample_rate = kToneRate});
}

void GeneratedAssets::WriteMelody(const std::string& name, double note_seconds,
                                  double piece_seconds) {
  // 480 ticks a quarter at the default 120 beats a minute: 960 ticks a second.
  const auto ticks = [](double seconds) { return static_cast<std::uint32_t>(seconds * 960); };
  std::string track;
  PutVarLen(track, 0);
  track += "\xC0\x13";  // church organ: sounds while held, stops soon after release
  PutVarLen(track, 0);
  track += "\x90\x45\x64";  // A4 on
  PutVarLen(track, ticks(note_seconds));
  track += "\x80\x45\x40";  // A4 off
  // The last delta holds the silence up to piece_seconds: a 0.25 s note in a 0.6 s piece gives 240
  // ticks on, then 336 ticks before the end.
  PutVarLen(track, ticks(piece_seconds - note_seconds));
  // The explicit length of 3 keeps the trailing zero byte, which a plain literal would drop.
  track += std::string("\xFF\x2F\x00", 3);  // end of track
  std::string midi = "MThd";
  // Header chunk: length 6, then format 0, one track and 480 ticks per quarter note.
  PutBig(midi, 6, 4);
  PutBig(midi, 0, 2);  // format 0
  PutBig(midi, 1, 2);
  PutBig(midi, 480, 2);
  midi += "MTrk";
  // The track length can only be written once the whole track is built.
  PutBig(midi, static_cast<std::uint32_t>(track.size()), 4);
  WriteBytes(name, midi + track);
}

DiskAudio::DiskAudio() : file_(FreshDir("pikarin-disk-") / "out.raw") {
  // The caller's driver setting is saved so the destructor can put it back.
  if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
    had_driver_ = true;
    previous_driver_ = driver;
  }
  // The device is reset before the variables change, so the next EnsureAudioDevice opens a new
  // device on the disk driver instead of reusing an earlier one.
  platform::ResetAudioDeviceForTests();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
}

DiskAudio::~DiskAudio() {
  // The device is closed before the environment is restored and the file deleted, so the driver
  // stops writing first.
  platform::ResetAudioDeviceForTests();
  if (had_driver_) {
    setenv("SDL_AUDIODRIVER", previous_driver_.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  unsetenv("SDL_DISKAUDIOFILE");
  std::error_code error;
  fs::remove_all(file_.parent_path(), error);
}

bool DiskAudio::Open() {
  if (!platform::EnsureAudioDevice()) return false;
  Uint16 format = 0;
  // Mix_QuerySpec returns 0 when no device is open. Written reads 16-bit samples, so a device with
  // any other format makes Open fail.
  return Mix_QuerySpec(&frequency_, &format, &channels_) != 0 && format == AUDIO_S16SYS;
}

std::size_t DiskAudio::FramesWritten() const {
  std::error_code error;
  const auto bytes = fs::file_size(file_, error);
  // Samples are 2 bytes each, so 17640 bytes of stereo are 4410 frames. A file that is not there
  // yet counts as 0 frames.
  return error ? 0 : bytes / (2 * static_cast<std::size_t>(channels_));
}

std::size_t DiskAudio::Frames(std::chrono::milliseconds time) const {
  // Multiplying before dividing keeps the precision: 250 ms at 44100 Hz gives 11025 frames.
  return static_cast<std::size_t>(time.count()) * static_cast<std::size_t>(frequency_) / 1000;
}

std::vector<int> DiskAudio::Written(std::size_t from) const {
  std::ifstream in(file_, std::ios::binary);
  std::vector<int> frames;
  std::int16_t sample[8] = {};
  const auto frame_bytes = 2 * static_cast<std::streamsize>(channels_);
  // The sample buffer holds eight channels at most. An unopened device or a failed seek returns an
  // empty capture.
  if (channels_ <= 0 || channels_ > 8 ||
      !in.seekg(static_cast<std::streamoff>(from) * frame_bytes)) {
    return frames;
  }
  // A frame the driver is still writing is left for the next look.
  while (in.read(reinterpret_cast<char*>(sample), frame_bytes)) {
    int loudest = 0;
    // Widening to int before std::abs turns -32768 into 32768 instead of overflowing.
    for (int c = 0; c < channels_; ++c) loudest = std::max(loudest, std::abs(int{sample[c]}));
    frames.push_back(loudest);
  }
  return frames;
}

std::vector<int> DiskAudio::Finish() {
  // Closing the device first stops the file from growing before the whole capture is read from
  // frame 0.
  platform::ResetAudioDeviceForTests();
  return Written(0);
}

namespace {

std::string Ms(std::chrono::milliseconds time) {
  return std::to_string(time.count()) + " ms";
}

}  // namespace

::testing::AssertionResult DiskAudio::WaitForFrames(std::size_t frames,
                                                    std::chrono::milliseconds deadline) const {
  if (PollUntil(deadline, [&] { return FramesWritten() >= frames; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the disk driver's file holds " << FramesWritten() << " frames after " << Ms(deadline)
         << ", not the " << frames << " waited for";
}

::testing::AssertionResult DiskAudio::WaitForSound(std::size_t from, int threshold,
                                                   std::chrono::milliseconds deadline) const {
  std::vector<int> frames;
  if (PollUntil(deadline, [&] {
        // Each poll rereads the file from `from`. The last look is kept so the failure message can
        // report its size and peak.
        frames = Written(from);
        return std::ranges::any_of(frames, [&](int f) { return f > threshold; });
      })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "nothing louder than " << threshold << " in the " << frames.size()
         << " frames written from frame " << from << " within " << Ms(deadline) << " (loudest "
         << Peak(frames, 0, frames.size()) << ")";
}

::testing::AssertionResult DiskAudio::WaitForSilence(std::size_t from, int threshold,
                                                     std::chrono::milliseconds quiet,
                                                     std::chrono::milliseconds deadline) const {
  std::vector<int> frames;
  std::size_t quiet_frames = 0;
  if (PollUntil(deadline, [&] {
        frames = Written(from);
        // Searches from the end for the last loud frame. Its distance from rbegin is the number of
        // trailing quiet frames, which is every frame when none is loud.
        const auto last_loud = std::ranges::find_if(frames.rbegin(), frames.rend(),
                                                    [&](int f) { return f > threshold; });
        quiet_frames = static_cast<std::size_t>(last_loud - frames.rbegin());
        return quiet_frames >= Frames(quiet);
      })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "still sounding louder than " << threshold << " within " << Ms(deadline)
         << ": only the last " << quiet_frames << " of " << frames.size()
         << " frames written from frame " << from << " are quiet, not " << Frames(quiet);
}

int Peak(const std::vector<int>& frames, std::size_t from, std::size_t to) {
  // `to` is clamped to the capture. A `from` at or past `to` skips the loop, so the result is 0.
  to = std::min(to, frames.size());
  int peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, frames[i]);
  return peak;
}

std::size_t LoudFrames(const std::vector<int>& frames, std::size_t from, std::size_t to,
                       int threshold) {
  to = std::min(to, frames.size());
  std::size_t count = 0;
  // Only frames strictly above the threshold are counted.
  for (std::size_t i = from; i < to; ++i) count += frames[i] > threshold ? 1 : 0;
  return count;
}

}  // namespace pikarin::testing_audio
