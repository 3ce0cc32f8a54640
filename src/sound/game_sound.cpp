#include "sound/game_sound.h"

#include "sound/music.h"
#include "sound/wave.h"

namespace pikarin {

void GameSound::PlayEffect(std::string_view name) {
  PlayWave(name, 0);
}

void GameSound::LoadMusic(std::string_view name) {
  MTReadFile(name);
}

void GameSound::PlayMusic() {
  MTPlay();
}

void GameSound::SetMusicLoop(int count) {
  MTSetLoop(count);
}

void GameSound::StopMusic() {
  MTStop();
}

}  // namespace pikarin
