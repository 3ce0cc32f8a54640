#include "sound/music.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <fstream>
#include <iterator>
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

// FluidSynth plays a truncated or mangled file as far as it can, and one whose tracks end early
// can leave its player looping over nothing inside the audio callback, which then never hands
// the device back. So only a whole Standard MIDI File is given to it: the "MThd" header, then
// chunks that each fit in the file, at least one of them a track.
bool IsWholeMidiFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto length_at = [&bytes](std::size_t at) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      length = (length << 8) | static_cast<unsigned char>(bytes[at + 4 + i]);
    }
    return length;
  };
  if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0 || length_at(0) < 6) return false;
  int tracks = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at < 8) return false;
    const std::uint64_t end = at + 8 + std::uint64_t{length_at(at)};
    if (end > bytes.size()) return false;
    if (bytes.compare(at, 4, "MTrk") == 0) ++tracks;
    at = static_cast<std::size_t>(end);
  }
  return tracks > 0;
}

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
  if (IsWholeMidiFile(g_path)) g_piece = Mix_LoadMUS(g_path.c_str());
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
