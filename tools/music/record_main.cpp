// record_music <soundfont> <folder>: plays each of the game's MIDI files in <folder> through
// FluidSynth and writes what it sounds like beside it, under the same name ending in ".wav".
#include <exception>
#include <filesystem>
#include <iostream>

#include "midi_reader.h"
#include "pieces.h"
#include "render.h"
#include "wave_writer.h"

namespace {

// Every piece equally loud, and far enough below full scale for the effects on top of it.
constexpr double kLoudnessDb = -20.0;
constexpr double kCeilingDb = -1.0;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: record_music <soundfont> <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[2];
  for (const music::Piece& piece : music::pieces()) {
    const std::filesystem::path midi_path = folder / piece.file;
    std::filesystem::path wave_path = midi_path;
    wave_path.replace_extension(".wav");
    std::filesystem::path part_path = wave_path;
    part_path += ".part";
    try {
      const music::MidiFile midi = music::readSmf(music::readBytes(midi_path.string()));
      music::Recording recording = music::recordPiece(midi, argv[1], piece.loops);
      music::master(recording, kLoudnessDb, kCeilingDb);
      // Written aside and then renamed, so an interrupted build leaves no half a recording.
      pikarin::wave::WriteWaveFile(part_path, pikarin::wave::ToSixteenBits(recording.samples),
                                   {.channels = 2, .sample_rate = recording.rate});
      std::filesystem::rename(part_path, wave_path);
    } catch (const std::exception& error) {
      std::error_code ignored;
      std::filesystem::remove(part_path, ignored);
      std::cerr << "record_music: " << piece.file << ": " << error.what() << "\n";
      return 1;
    }
  }
  return 0;
}
