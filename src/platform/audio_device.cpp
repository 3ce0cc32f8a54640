#include "platform/audio_device.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace pikarin::platform {
namespace {

enum class DeviceState { NotTried, Open, Failed };

DeviceState g_state = DeviceState::NotTried;
int g_open_attempts = 0;
std::vector<std::function<void()>> g_close_listeners;

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// About 93 ms at 44.1 kHz. SDL's audio thread wakes once a buffer, music or not, and while the
// game waits for the player those wake-ups are nearly all the processor it uses: 512 frames
// cost about 1 % of a core, 4096 a third of that. An effect still sounds within a tenth of a
// second of the click or move that caused it, while the placing animation lasts a quarter.
constexpr int kBufferFrames = 4096;

// The General MIDI soundfont the music was written for (Debian's timgm6mb-soundfont). Without
// it SDL_mixer picks whatever it finds, which may be a far larger bank with other balances.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

void ChooseSoundFont() {
  const char* from_environment = std::getenv("SDL_SOUNDFONTS");
  if (from_environment != nullptr && *from_environment != '\0') return;
  std::error_code error;
  if (std::filesystem::is_regular_file(kSoundFont, error)) Mix_SetSoundFonts(kSoundFont);
}

// The game reports no errors, but two libraries below SDL print theirs on stderr: ALSA when
// there is no sound card or server, FluidSynth when a MIDI file or a soundfont cannot be read.
// Both take a replacement for their printer; they are reached through the loader because SDL
// loads them itself, and the same loaded copy is shared, so the quiet printer stays in place.
void QuietAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
               const char* /*format*/, ...) {}
void QuietFluidSynth(int /*level*/, const char* /*message*/, void* /*data*/) {}

void SilenceAudioLibraries() {
  using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL); alsa != nullptr) {
    if (auto set = reinterpret_cast<int (*)(AlsaHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        set != nullptr) {
      set(QuietAlsa);
    }
  }
  using FluidLogger = void (*)(int, const char*, void*);
  if (void* fluid = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL); fluid != nullptr) {
    if (auto set = reinterpret_cast<FluidLogger (*)(int, FluidLogger, void*)>(
            dlsym(fluid, "fluid_set_log_function"));
        set != nullptr) {
      // FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG.
      for (int level = 0; level <= 4; ++level) set(level, QuietFluidSynth, nullptr);
    }
  }
  // The handles stay open for the rest of the run, or the printers would be forgotten.
}

bool OpenDevice() {
  ++g_open_attempts;
  SilenceAudioLibraries();
  SDL_SetMainReady();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "ぴかりん大冒険");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  ChooseSoundFont();
  return true;
}

}  // namespace

bool EnsureAudioDevice() {
  if (g_state == DeviceState::NotTried) {
    g_state = OpenDevice() ? DeviceState::Open : DeviceState::Failed;
  }
  return g_state == DeviceState::Open;
}

void AddAudioCloseListener(std::function<void()> listener) {
  g_close_listeners.push_back(std::move(listener));
}

void CloseAudioDevice() {
  if (g_state != DeviceState::Open) return;
  for (const auto& listener : g_close_listeners) listener();
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Closed for good: at program end nothing may reopen it.
  g_state = DeviceState::Failed;
}

void ResetAudioDeviceForTests() {
  CloseAudioDevice();
  g_state = DeviceState::NotTried;
  g_open_attempts = 0;
}

int AudioOpenAttempts() {
  return g_open_attempts;
}

}  // namespace pikarin::platform
