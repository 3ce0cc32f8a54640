#pragma once

#include <string>
#include <vector>

#include "host/sound.h"

namespace pikarin {

// Sound that is not heard but written into a log: "effect:tou.wav", "music:load:spain.mid",
// "music:play", "music:loop:-1", "music:stop".
class RecordingSound final : public Sound {
 public:
  explicit RecordingSound(std::vector<std::string>& log) : log_(log) {}

  void PlayEffect(std::string_view name) override { log_.push_back("effect:" + std::string(name)); }
  void LoadMusic(std::string_view name) override {
    log_.push_back("music:load:" + std::string(name));
  }
  void PlayMusic() override { log_.push_back("music:play"); }
  void SetMusicLoop(int count) override { log_.push_back("music:loop:" + std::to_string(count)); }
  void StopMusic() override { log_.push_back("music:stop"); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace pikarin
