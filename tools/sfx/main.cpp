// Synthesises the game's sound effects into the given folder. The output depends on
// nothing but this program, so building twice gives the same bytes.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "effects.h"
#include "mastering.h"
#include "signal.h"
#include "wave_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sound_effects <output-dir>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    for (const pikarin::sfx::SoundEffect& effect : pikarin::sfx::AllSoundEffects()) {
      const auto samples = pikarin::sfx::Master(effect.render(), effect.peak_dbfs);
      pikarin::wave::WriteWaveFile(folder / std::string(effect.file_name), samples,
                                   {.channels = 1, .sample_rate = pikarin::sfx::kSampleRate});
    }
  } catch (const std::exception& error) {
    std::cerr << "make_sound_effects: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
