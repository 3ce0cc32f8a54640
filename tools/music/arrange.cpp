/*
 * Builds sequences of bar strings by joining and repeating sections, making rest bars,
 * substituting chord words into pattern text, and wrapping a section in octave markers. fill does
 * the substitution, over applies it once per chord, and the pieces compose their parts from these
 * calls.
 */
#include "arrange.h"

#include <stdexcept>
#include <vector>

namespace pikarin::music {

Bars cat(std::initializer_list<Bars> sections) {
  Bars out;
  for (const Bars& section : sections) out.insert(out.end(), section.begin(), section.end());
  return out;
}

// A count of zero or less gives an empty section.
Bars times(int count, const Bars& section) {
  Bars out;
  for (int i = 0; i < count; ++i) out.insert(out.end(), section.begin(), section.end());
  return out;
}

Bars rests(int count, std::string_view one_bar) {
  return Bars(static_cast<std::size_t>(count), std::string(one_bar));
}

std::string fill(std::string_view pattern, std::string_view notes) {
  std::vector<std::string_view> args;
  std::size_t pos = 0;
  // Only the space character separates words, so a tab stays inside a word.
  while (pos < notes.size()) {
    while (pos < notes.size() && notes[pos] == ' ') ++pos;
    const std::size_t start = pos;
    while (pos < notes.size() && notes[pos] != ' ') ++pos;
    if (pos > start) args.push_back(notes.substr(start, pos - start));
  }
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '$' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      // $1 maps to index 0, and only one digit is read, so "$12" is $1 followed by a literal 2.
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index >= args.size()) {
        throw std::invalid_argument("pattern '" + std::string(pattern) +
                                    "' needs more notes than '" + std::string(notes) + "'");
      }
      out += args[index];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

Bars over(std::string_view pattern, std::initializer_list<std::string_view> chords) {
  Bars out;
  for (std::string_view chord : chords) out.push_back(fill(pattern, chord));
  return out;
}

Bars octave(int shift, const Bars& section) {
  if (section.empty()) return section;
  Bars out = section;
  const std::string sign = shift < 0 ? "-" : "+";
  // For shift -1 the first bar gets the prefix "o-1 " and the last bar gets the suffix " o0"; a
  // one-bar section gets both on the same bar.
  out.front() = "o" + sign + std::to_string(shift < 0 ? -shift : shift) + " " + out.front();
  out.back() += " o0";
  return out;
}

}  // namespace pikarin::music
