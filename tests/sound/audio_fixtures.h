#pragma once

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
  void WriteBytes(const std::string& name, const std::string& bytes);
  // A one-track MIDI file: a sustained organ note (program 19) of `note_seconds`, then silence
  // until the end of the track at `piece_seconds`.
  void WriteMelody(const std::string& name, double note_seconds, double piece_seconds);

 private:
  std::filesystem::path dir_;
  platform::ScopedAssetDir assets_;
};

// Opens the audio device on SDL's disk driver, which writes what would be heard to a file in
// real time. Time in the file is measured in frames since the device opened.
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

void WaitMs(int ms);

}  // namespace pikarin::testing_audio
