/*
 * Turns the bar-per-string notation into timed notes. parseLine handles the velocity, octave-shift
 * and pedal directives itself and passes every other word to parseToken, which uses parsePitch and
 * parseDuration. Notes are first kept in a list of Written entries with their written lengths, so
 * that ties can still lengthen them; only after the last bar are gates applied to give sounding
 * lengths. parseGrid reads drum grids on its own, one equal step per character. Both report errors
 * through fail, which names the one-based bar and the word or bar at fault.
 */
#include "notation.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "smf.h"

namespace pikarin::music {
namespace {

// An accent adds this much velocity, capped at 127; a staccato note sounds for this percentage of
// its written length instead of the part's gate.
constexpr int kAccent = 20;
constexpr int kStaccatoGate = 50;
// A pedal change lifts and presses again a little later, so the old harmony is cleared.
constexpr std::uint32_t kPedalGap = kTicksPerQuarter / 16;

// bar is zero-based, so it is shown plus one.
[[noreturn]] void fail(std::size_t bar, std::string_view token, std::string_view why) {
  std::ostringstream message;
  message << "bar " << bar + 1 << ", '" << token << "': " << why;
  throw std::invalid_argument(message.str());
}

// Splits on single spaces only, so a tab stays inside a word; runs of spaces give no empty words.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] != ' ') ++pos;
    if (pos > start) out.push_back(text.substr(start, pos - start));
  }
  return out;
}

bool isNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// Expects digits only, which its callers check first; it throws once past 100000, so the int
// cannot overflow.
int toInt(std::string_view text) {
  int value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    if (value > 100000) throw std::invalid_argument("number too large");
  }
  return value;
}

struct Token {
  std::vector<int> keys;  // empty for a rest
  std::optional<std::uint32_t> duration;
  bool tie = false;
  bool accent = false;
  bool staccato = false;
  int repeat = 1;
};

// Strips the suffixes from the right: the repeat count first, then the marks, then the duration
// after '/'. The marks must therefore come before the count: "c5/8>*3" is an accented quaver
// played three times, while "c5/8*3>" fails because "3>" is not a number.
Token parseToken(std::string_view text) {
  Token token;
  // Suffixes first, from the right: repeat count, then marks.
  if (const auto star = text.rfind('*'); star != std::string_view::npos) {
    const std::string_view count = text.substr(star + 1);
    if (!isNumber(count) || toInt(count) < 1) throw std::invalid_argument("bad repeat count");
    token.repeat = toInt(count);
    text = text.substr(0, star);
  }
  // Marks may come in any order and may repeat; each one only sets its flag.
  while (!text.empty() && (text.back() == '~' || text.back() == '>' || text.back() == '\'')) {
    (text.back() == '~' ? token.tie : text.back() == '>' ? token.accent : token.staccato) = true;
    text.remove_suffix(1);
  }
  std::string_view pitches = text;
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    token.duration = parseDuration(text.substr(slash + 1));
    pitches = text.substr(0, slash);
  }
  if (pitches == "r") {
    if (token.tie) throw std::invalid_argument("a rest cannot be tied");
    return token;
  }
  // Splits on '+'; for the last pitch plus is npos, and substr clamps the length to the end of the
  // text.
  std::size_t start = 0;
  while (true) {
    const std::size_t plus = pitches.find('+', start);
    token.keys.push_back(parsePitch(pitches.substr(start, plus - start)));
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  // Sorted so that voice 0 is the lowest note of the chord, as Note::voice expects.
  std::ranges::sort(token.keys);
  if (std::ranges::adjacent_find(token.keys) != token.keys.end()) {
    throw std::invalid_argument("the same pitch twice in a chord");
  }
  return token;
}

// Notes are collected with their written lengths; articulation is applied once ties are known.
struct Written {
  std::uint32_t tick;
  std::uint32_t length;
  int key;
  int velocity;
  int voice;
  int gate;
};

}  // namespace

// The letter gives a semitone within the octave, '#' or 'b' moves it by one, and the octave adds
// (octave + 1) * 12. So f#3 is 5 + 1 + 48 = 54, c4 is 60, and bb2 is 11 - 1 + 36 = 46. The octave
// is one digit with an optional '-': c-1 is 0, g9 is 127, and a9, at 129, is rejected.
int parsePitch(std::string_view text) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') {
    throw std::invalid_argument("bad pitch '" + std::string(text) + "'");
  }
  int semitone = kSteps[text[0] - 'a'];
  std::size_t pos = 1;
  if (text[pos] == '#' || (text[pos] == 'b' && pos + 1 < text.size())) {
    semitone += text[pos] == '#' ? 1 : -1;
    ++pos;
  }
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  const std::string_view octave = text.substr(pos);
  if (!isNumber(octave) || octave.size() > 1) {
    throw std::invalid_argument("bad octave in pitch '" + std::string(text) + "'");
  }
  const int key = ((negative ? -toInt(octave) : toInt(octave)) + 1) * 12 + semitone;
  if (key < 0 || key > 127)
    throw std::invalid_argument("pitch out of range '" + std::string(text) + "'");
  return key;
}

// A whole note is four quarters divided by the given number. So "8." is half a quarter plus half
// of that again, three quarters of a quarter in all, and "8t" is two thirds of half a quarter.
// Only one of '.' and 't' may be given: "8.t" leaves "8.", which fails as a number.
std::uint32_t parseDuration(std::string_view text) {
  bool dotted = false;
  bool triplet = false;
  if (!text.empty() && text.back() == '.') {
    dotted = true;
    text.remove_suffix(1);
  } else if (!text.empty() && text.back() == 't') {
    triplet = true;
    text.remove_suffix(1);
  }
  if (!isNumber(text)) throw std::invalid_argument("bad duration '" + std::string(text) + "'");
  const int division = toInt(text);
  if (division != 1 && division != 2 && division != 4 && division != 8 && division != 16 &&
      division != 32) {
    throw std::invalid_argument("bad duration '" + std::string(text) + "'");
  }
  auto ticks = static_cast<std::uint32_t>(kTicksPerQuarter * 4 / division);
  if (dotted) ticks += ticks / 2;
  if (triplet) ticks = ticks * 2 / 3;
  return ticks;
}

// The duration, velocity, octave shift and pedal state carry over from one bar to the next. tied
// maps each pitch that the previous token tied to the Written entry it lengthens.
Line parseLine(const Bars& bars, const LineStyle& style) {
  std::vector<Written> written;
  Line line;
  std::map<int, std::size_t> tied;  // key -> written note that the next token continues
  std::uint32_t duration = kTicksPerQuarter;
  int velocity = style.velocity;
  int octave_shift = 0;
  bool pedal_down = false;
  std::uint32_t now = 0;

  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    const std::uint32_t bar_start = static_cast<std::uint32_t>(bar) * style.bar_ticks;
    for (const std::string_view text : words(bars[bar])) {
      try {
        // "v0" clamps to 1. A bare "v" is not a directive and fails later as a pitch.
        if (text[0] == 'v' && isNumber(text.substr(1))) {
          velocity = std::clamp(toInt(text.substr(1)), 1, 127);
          continue;
        }
        if (text[0] == 'o' && text.size() >= 2) {
          const bool sign = text[1] == '+' || text[1] == '-';
          const std::string_view digits = text.substr(sign ? 2 : 1);
          if (!isNumber(digits)) throw std::invalid_argument("bad octave shift");
          // Any second character other than '-' gives a positive shift, so "o2", "o+2" and "o0"
          // are read as written.
          octave_shift = (text[1] == '-' ? -1 : 1) * toInt(digits);
          continue;
        }
        // "ped" while the pedal is already down releases it and presses it again kPedalGap later;
        // "ped0" while it is up adds nothing.
        if (text == "ped" || text == "ped0") {
          const bool was_down = pedal_down;
          if (was_down) line.pedal.push_back({now, false});
          pedal_down = text == "ped";
          if (pedal_down) line.pedal.push_back({now + (was_down ? kPedalGap : 0), true});
          continue;
        }
        const Token token = parseToken(text);
        if (token.duration) duration = *token.duration;
        // Each repetition counts as its own token for ties, so a tied token repeated three times
        // carries the tie from each repetition into the next.
        for (int time = 0; time < token.repeat; ++time) {
          std::map<int, std::size_t> next_tied;
          const int accented = std::min(127, velocity + (token.accent ? kAccent : 0));
          for (std::size_t voice = 0; voice < token.keys.size(); ++voice) {
            const int key = token.keys[voice] + 12 * octave_shift;
            if (key < 0 || key > 127) throw std::invalid_argument("pitch out of range");
            std::size_t index;
            // A tied pitch lengthens the earlier note instead of starting a new one. That note
            // keeps its first velocity but takes this token's articulation for its gate.
            if (const auto found = tied.find(key); found != tied.end()) {
              index = found->second;
              tied.erase(found);
              written[index].length += duration;
              written[index].gate = token.staccato ? kStaccatoGate : style.gate_percent;
            } else {
              index = written.size();
              written.push_back({now, duration, key, accented, static_cast<int>(voice),
                                 token.staccato ? kStaccatoGate : style.gate_percent});
            }
            if (token.tie) next_tied[key] = index;
          }
          // Every pitch tied from the previous token must appear in this one, though this one may
          // add pitches: "c4~ c4+e4" is accepted, but "c4+e4~ c4" fails. A rest has no keys, so it
          // fails after any tie.
          if (!tied.empty()) throw std::invalid_argument("tied pitch missing from the next token");
          tied = std::move(next_tied);
          now += duration;
        }
      } catch (const std::invalid_argument& error) {
        fail(bar, text, error.what());
      }
    }
    // Checked once per bar, so a bar that runs short or long is reported with its whole text and
    // its tick count.
    if (now != bar_start + style.bar_ticks) {
      fail(bar, bars[bar],
           "bar lasts " + std::to_string(now - bar_start) + " ticks, not " +
               std::to_string(style.bar_ticks));
    }
  }
  // A tie from the last token of the piece has nothing to continue into.
  if (!tied.empty()) fail(bars.size() - 1, bars.back(), "tie past the last bar");

  line.length = now;
  // A pedal still down at the end is released at the line's length.
  if (pedal_down) line.pedal.push_back({now, false});
  for (const Written& note : written) {
    // Sounding length is the written length times the gate percentage, and never below one tick:
    // 480 ticks at 88 give 422.
    const auto sounding =
        std::max<std::uint32_t>(1, static_cast<std::uint32_t>(note.length * note.gate / 100));
    line.notes.push_back({note.tick, sounding, note.key, note.velocity, note.voice});
  }
  return line;
}

// Spaces are dropped first, so they only help layout. A bar of n steps gives each step bar_ticks /
// n ticks, and each hit sounds for half a step.
Line parseGrid(const Bars& bars, int key, std::uint32_t bar_ticks, int velocity) {
  Line line;
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    std::string steps;
    for (char c : bars[bar]) {
      if (c != ' ') steps.push_back(c);
    }
    // The steps must divide the bar exactly: twelve or sixteen steps divide 1920 ticks, but seven
    // do not.
    if (steps.empty() || bar_ticks % steps.size() != 0) {
      fail(bar, bars[bar], "steps do not divide the bar evenly");
    }
    const auto step = static_cast<std::uint32_t>(bar_ticks / steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      int strength;
      switch (steps[i]) {
        case '.':
          continue;
        case 'X':
          // With velocity 62, 'X' gives 87, 'x' 62 and 'o' 62 * 11 / 20 = 34; 'X' is capped at 127
          // and 'o' is never below 1.
          strength = std::min(127, velocity + 25);
          break;
        case 'x':
          strength = velocity;
          break;
        case 'o':
          strength = std::max(1, velocity * 11 / 20);
          break;
        default:
          // fail never returns, so strength is always set before it is used below.
          fail(bar, bars[bar], std::string("unknown step '") + steps[i] + "'");
      }
      const auto tick = static_cast<std::uint32_t>(bar * bar_ticks + i * step);
      line.notes.push_back({tick, std::max<std::uint32_t>(1, step / 2), key, strength, 0});
    }
  }
  // The length covers every bar even when the last steps are silent.
  line.length = static_cast<std::uint32_t>(bars.size()) * bar_ticks;
  return line;
}

}  // namespace pikarin::music
