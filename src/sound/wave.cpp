#include "sound/wave.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/assets.h"
#include "platform/audio_device.h"

namespace pikarin {
namespace {

// Decoded effects by file path; a file that failed to decode is kept as nullptr so it is not
// read again on every call. Freed when the device closes.
std::map<std::string, Mix_Chunk*>& Chunks() {
  static std::map<std::string, Mix_Chunk*> chunks;
  return chunks;
}

void FreeChunks() {
  for (auto& [path, chunk] : Chunks()) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Chunks().clear();
}

Mix_Chunk* LoadChunk(const std::string& path) {
  static const bool listening = [] {
    platform::AddAudioCloseListener(FreeChunks);
    return true;
  }();
  static_cast<void>(listening);
  auto [it, inserted] = Chunks().try_emplace(path, nullptr);
  if (inserted) it->second = Mix_LoadWAV(path.c_str());
  return it->second;
}

}  // namespace

bool PlayWave(std::string_view name) {
  if (name.empty()) return false;
  const auto path = platform::FindAsset(name);
  if (!path || !platform::EnsureAudioDevice()) return false;
  Mix_Chunk* chunk = LoadChunk(path->string());
  if (chunk == nullptr) return false;
  // Effects only ever play on the mixer's channels, music on its own stream: a busy channel
  // means one of our effects is still sounding, and it must be heard to its end.
  if (Mix_Playing(-1) != 0) return false;
  return Mix_PlayChannel(-1, chunk, 0) >= 0;
}

}  // namespace pikarin
