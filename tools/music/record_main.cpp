// record_music <soundfont> <folder> <recordings>: plays each of the game's MIDI files in <folder>
// through FluidSynth and writes what it sounds like beside it as Ogg Vorbis, under the same name
// ending in ".ogg" -- what the game plays. The same samples go to <recordings> as a wave file
// ("spain.wav"), which the build does not install: the tests measure the encoded music against it.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include "midi_reader.h"
#include "ogg_vorbis_writer.h"
#include "pieces.h"
#include "render.h"
#include "wave_writer.h"

namespace {

// Every piece equally loud, and far enough below full scale for the effects on top of it.
constexpr double kLoudnessDb = -20.0;
constexpr double kCeilingDb = -1.0;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: record_music <soundfont> <folder> <recordings>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[2];
  const std::filesystem::path recordings = argv[3];
  for (const pikarin::music::Piece& piece : pikarin::music::pieces()) {
    const std::filesystem::path midi_path = folder / piece.file;
    std::filesystem::path ogg_path = midi_path;
    ogg_path.replace_extension(".ogg");
    const std::filesystem::path wave_path =
        recordings / ogg_path.filename().replace_extension(".wav");
    std::filesystem::path ogg_part = ogg_path;
    ogg_part += ".part";
    std::filesystem::path wave_part = wave_path;
    wave_part += ".part";
    try {
      const pikarin::music::MidiFile midi =
          pikarin::music::readSmf(pikarin::music::readBytes(midi_path.string()));
      pikarin::music::Recording recording = pikarin::music::recordPiece(midi, argv[1], piece.loops);
      pikarin::music::master(recording, kLoudnessDb, kCeilingDb);
      // Both are encoded from the same 16-bit samples, so the wave file is exactly what the
      // Ogg file was made from. Written aside and then renamed, so an interrupted build leaves
      // no half a recording.
      const std::vector<std::int16_t> samples = pikarin::wave::ToSixteenBits(recording.samples);
      pikarin::wave::WriteWaveFile(wave_part, samples,
                                   {.channels = 2, .sample_rate = recording.rate});
      pikarin::ogg::WriteOggVorbisFile(ogg_part, samples,
                                       {.channels = 2, .sample_rate = recording.rate});
      std::filesystem::rename(wave_part, wave_path);
      std::filesystem::rename(ogg_part, ogg_path);
      // Older builds wrote the wave file here, where the install would still pick it up.
      std::filesystem::path stale_wave = midi_path;
      std::filesystem::remove(stale_wave.replace_extension(".wav"));
    } catch (const std::exception& error) {
      std::error_code ignored;
      std::filesystem::remove(wave_part, ignored);
      std::filesystem::remove(ogg_part, ignored);
      std::cerr << "record_music: " << piece.file << ": " << error.what() << "\n";
      return 1;
    }
  }
  return 0;
}
