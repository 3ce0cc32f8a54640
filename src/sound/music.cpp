#include "sound/music.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/assets.h"
#include "platform/audio_device.h"
#include "sound/sound_log.h"

namespace pikarin {
namespace {

Mix_Music* g_piece = nullptr;
std::string g_path;
// The piece has been started since it was loaded. SDL_mixer's FluidSynth player cannot go
// back: started again, it goes on from where it stopped, past note-ons already sent, and stays
// silent. A piece that has played is therefore loaded afresh before it starts again.
bool g_started = false;
// In SDL_mixer's terms: -1 endless, otherwise how many times the piece plays.
int g_loops = 1;

void FreePiece() {
  if (g_piece != nullptr) Mix_FreeMusic(g_piece);  // halts it if it is playing
  g_piece = nullptr;
}

void StartFromTheBeginning() {
  if (g_started) {
    Mix_FreeMusic(g_piece);
    g_piece = Mix_LoadMUS(g_path.c_str());
    if (g_piece == nullptr) return;
  }
  g_started = true;
  Mix_PlayMusic(g_piece, g_loops);
}

void ListenForClose() {
  static const bool listening = [] {
    platform::AddAudioCloseListener(FreePiece);
    return true;
  }();
  static_cast<void>(listening);
}

}  // namespace

void MTReadFile(std::string_view name) {
  LogSoundCall("music:read:" + std::string(name));
  g_loops = 1;
  if (!platform::EnsureAudioDevice()) return;
  ListenForClose();
  FreePiece();
  const auto path = platform::FindAsset(name);
  if (!path) return;
  g_path = path->string();
  g_started = false;
  g_piece = Mix_LoadMUS(g_path.c_str());
}

void MTPlay() {
  LogSoundCall("music:play");
  if (g_piece != nullptr) StartFromTheBeginning();
}

void MTSetLoop(int count) {
  LogSoundCall("music:loop:" + std::to_string(count));
  const int loops = count < 0 ? -1 : (count == 0 ? 1 : count);
  if (loops == g_loops) return;
  g_loops = loops;
  // SDL_mixer takes the loop count only when a piece starts; a piece already playing is
  // started again with it.
  if (g_piece != nullptr && Mix_PlayingMusic() != 0) StartFromTheBeginning();
}

void MTStop() {
  LogSoundCall("music:stop");
  if (g_piece != nullptr) Mix_HaltMusic();
}

}  // namespace pikarin
