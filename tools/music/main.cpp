// make_music <output-dir>: writes the game's MIDI files.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "pieces.h"

// Exit codes are 2 for wrong usage, 1 when composing or writing any piece fails, and 0 once every
// piece is written; pieces written before a failure stay on disk.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_music <output-dir>\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    // Also makes any missing parent folders, and does nothing when the folder already exists.
    std::filesystem::create_directories(dir);
    for (const pikarin::music::Piece& piece : pikarin::music::pieces()) {
      const std::vector<std::uint8_t> bytes = piece.compose().smf();
      // Truncating replaces a file left by an earlier run, so a shorter piece leaves no old bytes
      // after its end.
      std::ofstream out(dir / piece.file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
      // Checked after the write, so a failed open and a short write both stop the run here.
      if (!out) {
        std::cerr << "make_music: cannot write " << (dir / piece.file).string() << "\n";
        return 1;
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "make_music: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
