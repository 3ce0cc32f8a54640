#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace pikarin::testing_audio {

// A folder of generated sounds that the asset lookup uses while the fixture lives.
class GeneratedAssets {
 public:
  GeneratedAssets();
  ~GeneratedAssets();
  GeneratedAssets(const GeneratedAssets&) = delete;
  GeneratedAssets& operator=(const GeneratedAssets&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  // A mono 16-bit 44.1 kHz sine wave file.
  void WriteTone(const std::string& name, double hertz, double seconds, std::int16_t amplitude);
  // The same as Ogg Vorbis, as the build ships the music.
  void WriteOggTone(const std::string& name, double hertz, double seconds, std::int16_t amplitude);
  void WriteBytes(const std::string& name, const std::string& bytes);
  // A one-track MIDI file: a sustained organ note (program 19) of `note_seconds`, then silence
  // until the end of the track at `piece_seconds`.
  void WriteMelody(const std::string& name, double note_seconds, double piece_seconds);

 private:
  std::filesystem::path dir_;
  platform::ScopedAssetDir assets_;
};

// How long a test waits for the disk driver's file to show what it waits for. The file grows in
// real time, so a wait this long means that something is wrong; a loaded machine that runs the
// audio thread late only makes it wait longer.
inline constexpr std::chrono::milliseconds kAudioDeadline{10000};

// Opens the audio device on SDL's disk driver, which writes what would be heard to a file in
// real time. Time in the file is measured in frames since the device opened.
//
// Tests wait on the file rather than on the clock: a fixed sleep on a busy machine may see less
// written than it slept for, while the file's own frames are exactly the time the sound had.
class DiskAudio {
 public:
  DiskAudio();
  ~DiskAudio();
  DiskAudio(const DiskAudio&) = delete;
  DiskAudio& operator=(const DiskAudio&) = delete;

  bool Open();
  int Frequency() const { return frequency_; }
  // Frames the device has written so far (lags by the file's buffering, a few hundredths of
  // a second).
  std::size_t FramesWritten() const;
  std::size_t Frames(std::chrono::milliseconds time) const;
  // Per frame, the loudest channel's absolute sample, of what the file holds from frame `from`.
  std::vector<int> Written(std::size_t from) const;

  // Each waits until the file shows the condition, and fails saying what it saw when the
  // deadline passes first.
  // The file holds at least `frames` frames.
  ::testing::AssertionResult WaitForFrames(
      std::size_t frames, std::chrono::milliseconds deadline = kAudioDeadline) const;
  // A frame from `from` on is louder than `threshold`: a sound has started.
  ::testing::AssertionResult WaitForSound(
      std::size_t from, int threshold, std::chrono::milliseconds deadline = kAudioDeadline) const;
  // The last `quiet` of the file from `from` on are no louder than `threshold`: whatever sounded
  // has stopped.
  ::testing::AssertionResult WaitForSilence(
      std::size_t from, int threshold, std::chrono::milliseconds quiet,
      std::chrono::milliseconds deadline = kAudioDeadline) const;
  // Closes the device and returns, per frame, the loudest channel's absolute sample.
  std::vector<int> Finish();

 private:
  std::filesystem::path file_;
  std::string previous_driver_;
  bool had_driver_ = false;
  int frequency_ = 0;
  int channels_ = 0;
};

// The loudest frame in [from, to), clamped to the capture.
int Peak(const std::vector<int>& frames, std::size_t from, std::size_t to);
// How many frames in [from, to) are louder than `threshold`.
std::size_t LoudFrames(const std::vector<int>& frames, std::size_t from, std::size_t to,
                       int threshold);

}  // namespace pikarin::testing_audio
