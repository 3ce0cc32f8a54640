#include "sound/music.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/audio_device.h"

namespace pikarin {
namespace {

// Where the loaded piece comes from: the build's recording of it, or the MIDI file itself,
// synthesised while it plays (the recording spares the processor that work).
struct Source {
  std::string path;
  bool recorded = false;
};

Mix_Music* g_piece = nullptr;
Source g_source;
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
  if (bytes.size() < 14 || !bytes.starts_with("MThd") || length_at(0) < 6) return false;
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

// An Ogg Vorbis stream starts with a page ("OggS", version 0) of one segment, the 30 bytes of
// the Vorbis identification header, which follows the 27-byte page header and its lacing value.
bool IsOggVorbisFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string header(35, '\0');
  in.read(header.data(), static_cast<std::streamsize>(header.size()));
  return in && header.compare(0, 5, std::string("OggS\0", 5)) == 0 && header[26] == 1 &&
         header.compare(28, 7, "\x01vorbis") == 0;
}

// A recording is taken only as Ogg Vorbis, so nothing else under its name plays as music.
// SDL_mixer decodes it as it plays, a block at a time, and loops it sample-exact.
Mix_Music* LoadRecording(const std::string& path) {
  if (!IsOggVorbisFile(path)) return nullptr;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return Mix_LoadMUSType_RW(file, MUS_OGG, 1);  // closes the file, also on failure
}

Mix_Music* Load(const Source& source) {
  if (source.recorded) return LoadRecording(source.path);
  return IsWholeMidiFile(source.path) ? Mix_LoadMUS(source.path.c_str()) : nullptr;
}

// Where "spain.mid" may be heard from, best first: the build's recording "spain.ogg", then the
// MIDI file itself (also when the recording is missing or damaged).
std::vector<Source> SourcesOf(std::string_view name) {
  std::vector<Source> sources;
  const std::string midi(name);
  constexpr std::string_view kMidi = ".mid";
  if (midi.size() > kMidi.size() &&
      midi.compare(midi.size() - kMidi.size(), kMidi.size(), kMidi) == 0) {
    const std::string recording = midi.substr(0, midi.size() - kMidi.size()) + ".ogg";
    if (const auto path = platform::FindAsset(recording)) sources.push_back({path->string(), true});
  }
  if (const auto path = platform::FindAsset(midi)) sources.push_back({path->string(), false});
  return sources;
}

void FreePiece() {
  if (g_piece != nullptr) Mix_FreeMusic(g_piece);  // halts it if it is playing
  g_piece = nullptr;
}

void StartFromTheBeginning() {
  if (g_started) {
    Mix_FreeMusic(g_piece);
    g_piece = Load(g_source);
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

namespace music {

void Load(std::string_view name) {
  g_loops = 1;
  if (!platform::EnsureAudioDevice()) return;
  ListenForClose();
  FreePiece();
  g_started = false;
  for (const Source& source : SourcesOf(name)) {
    g_piece = Load(source);
    if (g_piece != nullptr) {
      g_source = source;
      break;
    }
  }
}

void Play() {
  if (g_piece != nullptr) StartFromTheBeginning();
}

void SetLoop(int count) {
  const int loops = count < 0 ? -1 : (count == 0 ? 1 : count);
  if (loops == g_loops) return;
  g_loops = loops;
  // SDL_mixer takes the loop count only when a piece starts; a piece already playing is
  // started again with it.
  if (g_piece != nullptr && Mix_PlayingMusic() != 0) StartFromTheBeginning();
}

void Stop() {
  if (g_piece != nullptr) Mix_HaltMusic();
}

}  // namespace music
}  // namespace pikarin
