/*
 * Implements Sound by forwarding each call unchanged to PlayWave or to the music functions;
 * PlayWave's result is dropped.
 */
#include "sound/game_sound.h"

#include "sound/music.h"
#include "sound/wave.h"

namespace pikarin {

void GameSound::PlayEffect(std::string_view name) {
  PlayWave(name);
}

void GameSound::LoadMusic(std::string_view name) {
  music::Load(name);
}

void GameSound::PlayMusic() {
  music::Play();
}

void GameSound::SetMusicLoop(int count) {
  music::SetLoop(count);
}

void GameSound::StopMusic() {
  music::Stop();
}

}  // namespace pikarin
