#pragma once

#include <string_view>

namespace pikarin::music {

// The background music: one piece at a time from the asset folder, named by its MIDI file.
// The build records each piece through FluidSynth with the General MIDI soundfont ("spain.mid"
// beside "spain.ogg", Ogg Vorbis), and the recording is what plays; without a usable recording the
// MIDI file is synthesised as it plays, through SDL_mixer's FluidSynth. Every failure (missing
// file, no audio device, no soundfont) is silent and the game goes on without music. Effects are
// not affected by any of these.

// Loads `name` ("spain.mid"), replacing (and stopping) the piece loaded before. If it cannot be
// loaded, no piece is loaded afterwards. The loop setting goes back to playing once.
void Load(std::string_view name);

// Plays the loaded piece from its beginning, also after Stop.
void Play();

// Sets how often the piece plays: -1 (any negative) loops endlessly; 0 or 1 plays once, n
// plays n times. The game calls it right after Play; a piece already playing restarts from
// its beginning with the new setting (it has only just begun, so no one hears it).
void SetLoop(int count);

// Silences the music at once; the piece stays loaded for the next Play.
void Stop();

}  // namespace pikarin::music
