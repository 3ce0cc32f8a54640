/*
 * Turns game events, board positions and match standings into Japanese sentences for a screen
 * reader. WordsFor sends each event through the Words visitor, which builds its text from the
 * square, run, holder and count helpers and the listener's opponent name and picture description.
 * BoardWords and StandingWords describe a whole position or standing on request rather than an
 * event. Nothing is kept between calls.
 */
#include "narration/narration.h"

#include <string_view>
#include <variant>
#include <vector>

#include "board/board_text.h"

namespace pikarin::narration {
namespace {

constexpr std::string_view kHero = "ぴかりん";

std::string SideName(Side side, const std::string& opponent) {
  return side == Side::Hero ? std::string(kHero) : opponent;
}

// Nothing has no case of its own: it leaves the switch and falls through to "空き".
std::string HolderName(SquareHolds holds, const std::string& opponent) {
  switch (holds) {
    case SquareHolds::Hero:
      return std::string(kHero);
    case SquareHolds::Opponent:
      return opponent;
    case SquareHolds::Nothing:
      break;
  }
  return "空き";
}

// "D4", or "D4 から F4" for a run of several along one line.
std::string RunWords(const std::vector<Square>& run) {
  // Only the two ends of a longer run are said: D4, E4, F4 gives "D4 から F4".
  if (run.size() == 1) return SquareName(run.front());
  return SquareName(run.front()) + " から " + SquareName(run.back());
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (const std::string& part : parts) {
    // The test is on the text so far, so leading empty parts add no separator.
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

std::string TrimmedCaption(const std::string& caption) {
  // The story indents some captions with spaces to place them; a listener needs none of that.
  const auto first = caption.find_first_not_of(' ');
  const auto last = caption.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : caption.substr(first, last - first + 1);
}

struct Words {
  const Listener& listener;

  std::string operator()(const MatchStarted& event) const {
    return event.opponent + "との対戦。ぴかりんの番。カーソルは " +
           SquareWords(event.cursor, event.cursor_holds, event.opponent);
  }
  std::string operator()(const CursorMoved& event) const {
    // Against the edge the square is said again, and that the cursor stayed.
    return SquareWords(event.square, event.holds, listener.opponent) + (event.moved ? "" : "、端");
  }
  std::string operator()(const MovePlayed& event) const {
    std::vector<std::string> runs;
    runs.reserve(event.turned.size());
    // Each run is said as its own phrase.
    for (const auto& run : event.turned) runs.push_back(RunWords(run));
    return SideName(event.side, listener.opponent) + " " + SquareName(event.square) + "、" +
           Joined(runs, "、") + " を返す。" + CountsWords(event.counts, listener.opponent);
  }
  std::string operator()(const MoveRefused&) const { return "そこには打てません"; }
  std::string operator()(const Passed& event) const {
    // When the opponent passes the hero plays again, which the turn line does not change to say.
    return event.side == Side::Opponent ? listener.opponent + " ぱす。ぴかりんの番"
                                        : std::string(kHero) + " ぱす";
  }
  std::string operator()(const HeroToMove&) const { return "ぴかりんの番"; }
  std::string operator()(const OpponentStillThinking& event) const {
    return event.opponent + " 思考中";
  }
  std::string operator()(const MatchJudged& event) const {
    return ResultWords(event.counts, listener.opponent);
  }
  std::string operator()(const HintShown& event) const {
    if (event.squares.empty()) return "打てる場所はありません";
    std::vector<std::string> names;
    names.reserve(event.squares.size());
    for (const Square square : event.squares) names.push_back(SquareName(square));
    return "打てる場所 " + Joined(names, "、");
  }
  std::string operator()(const StoryTold& event) const {
    std::string words = TrimmedCaption(event.caption);
    // A description is asked for only when there is a picture and a describe function. An empty
    // description adds nothing, and "。" is left out when the caption was empty.
    if (event.picture != StoryPicture::None && listener.describe) {
      const std::string shows = listener.describe(event.picture);
      if (!shows.empty()) words += (words.empty() ? "" : "。") + shows;
    }
    return words;
  }
};

}  // namespace

std::string WordsFor(const GameEvent& event, const Listener& listener) {
  // std::visit calls the Words overload that matches the type the event holds.
  return std::visit(Words{listener}, event);
}

std::string SquareWords(Square square, SquareHolds holds, const std::string& opponent) {
  return SquareName(square) + " " + HolderName(holds, opponent);
}

std::string CountsWords(PieceCounts counts, const std::string& opponent) {
  return std::string(kHero) + " " + std::to_string(counts.hero) + "、" + opponent + " " +
         std::to_string(counts.opponent);
}

std::string ResultWords(PieceCounts counts, const std::string& opponent) {
  // A tie is said as a draw that is also the hero's win.
  const std::string_view result = counts.hero > counts.opponent ? "ぴかりんの勝ち"
                                  : counts.hero == counts.opponent ? "引き分け、ぴかりんの勝ち"
                                                                   : "ぴかりんの負け";
  return std::string(result) + "。" + CountsWords(counts, opponent);
}

std::string BoardWords(const Position& position, const std::string& opponent) {
  std::vector<std::string> rows;
  // Zero means no empty rows are waiting, because rows start at 1.
  int empty_from = 0;  // the first of the empty rows not yet said
  const auto say_empty_rows = [&](int to) {
    if (empty_from == 0) return;
    // With rows 1 to 3 empty and a piece on row 4, empty_from is 1 and the call with 3 gives
    // "1行目から3行目 空き".
    rows.push_back(empty_from == to ? std::to_string(to) + "行目 空き"
                                    : std::to_string(empty_from) + "行目から" + std::to_string(to) +
                                          "行目 空き");
    empty_from = 0;
  };
  for (int y = 1; y <= 8; ++y) {
    std::vector<std::string> runs;
    bool any_piece = false;
    for (int x = 1; x <= 8;) {
      const SquareHolds holds = position(x, y);
      int last = x;
      while (last < 8 && position(last + 1, y) == holds) ++last;
      const std::string columns =
          last == x ? ColumnName(x) : ColumnName(x) + " から " + ColumnName(last);
      runs.push_back(columns + " " + HolderName(holds, opponent));
      any_piece = any_piece || holds != SquareHolds::Nothing;
      x = last + 1;
    }
    // A row with no piece is not said by its runs; it is held so neighbouring empty rows merge
    // into one phrase.
    if (!any_piece) {
      if (empty_from == 0) empty_from = y;
      continue;
    }
    say_empty_rows(y - 1);
    rows.push_back(std::to_string(y) + "行目 " + Joined(runs, "、"));
  }
  // Flushes empty rows that reach the bottom; an empty board gives "1行目から8行目 空き".
  say_empty_rows(8);
  return Joined(rows, "。");
}

std::string StandingWords(const MatchStanding& standing, const std::string& opponent) {
  std::string words = CountsWords(standing.counts, opponent) + "。" +
                      SideName(standing.to_move, opponent) + "の番。";
  std::vector<std::string> last_moves;
  if (standing.hero_last)
    last_moves.push_back(std::string(kHero) + " " + SquareName(*standing.hero_last));
  if (standing.opponent_last)
    last_moves.push_back(opponent + " " + SquareName(*standing.opponent_last));
  // When neither side has moved yet, "まだ手はありません" replaces the list of last moves.
  words += last_moves.empty() ? "まだ手はありません" : "最後の手 " + Joined(last_moves, "、");
  return words;
}

}  // namespace pikarin::narration
