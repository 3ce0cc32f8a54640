// Helpers for laying out bars: sections joined, repeated, and accompaniment patterns filled with
// the notes of each chord.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "notation.h"

namespace pikarin::music {

Bars cat(std::initializer_list<Bars> sections);
Bars times(int count, const Bars& section);
Bars rests(int count, std::string_view one_bar);

// Replaces $1..$9 in pattern by the words of notes ("a2 e3 a3" gives $1=a2, $2=e3, $3=a3).
std::string fill(std::string_view pattern, std::string_view notes);
// One bar per chord, each the pattern filled with that chord.
Bars over(std::string_view pattern, std::initializer_list<std::string_view> chords);
// The section with every note moved by whole octaves.
Bars octave(int shift, const Bars& section);

}  // namespace pikarin::music
