#pragma once

#include "host/sound.h"

namespace pikarin {

// The game's sound on the audio device: the effects and the music of the asset folder.
class GameSound final : public Sound {
 public:
  void PlayEffect(std::string_view name) override;
  void LoadMusic(std::string_view name) override;
  void PlayMusic() override;
  void SetMusicLoop(int count) override;
  void StopMusic() override;
};

}  // namespace pikarin
