#pragma once

#include <string_view>

namespace pikarin {

// The game's sound: short effects and one piece of background music at a time, all from the
// asset folder by name. Failures are silent: the game never learns whether a sound played.
class Sound {
 public:
  virtual ~Sound() = default;

  // Starts the effect `name` ("tou.wav", "sd(2).dat") and returns at once. An effect that is
  // still playing is never cut off: the new one is dropped instead.
  virtual void PlayEffect(std::string_view name) = 0;

  // Loads the piece `name` ("spain.mid"), replacing and stopping the one loaded before.
  virtual void LoadMusic(std::string_view name) = 0;
  // Plays the loaded piece from its beginning.
  virtual void PlayMusic() = 0;
  // How often the piece plays: any negative number loops it endlessly.
  virtual void SetMusicLoop(int count) = 0;
  // Silences the music at once; the piece stays loaded.
  virtual void StopMusic() = 0;
};

// No sound at all: for tools and for look-ahead.
class SilentSound final : public Sound {
 public:
  void PlayEffect(std::string_view) override {}
  void LoadMusic(std::string_view) override {}
  void PlayMusic() override {}
  void SetMusicLoop(int) override {}
  void StopMusic() override {}
};

}  // namespace pikarin
