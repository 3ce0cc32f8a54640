/*
 * `arena eval` reads a whole position from stdin and writes one JSON line for one side. The line
 * holds the legal moves, the pieces each move turns, the square each stage 1 to 4 would choose,
 * and an evaluation block as a string. The side is the opponent unless --colour picks it; when the
 * flag repeats, the last one wins. Bad arguments or an unreadable position give exit status 2 and
 * a message on `err`.
 */
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "board/board_text.h"
#include "commands.h"
#include "json_text.h"
#include "opponent_choice.h"

namespace pikarin {
namespace {

std::optional<Side> ParseColour(const std::string& text) {
  if (text == "1") return Side::Hero;
  if (text == "2") return Side::Opponent;
  return std::nullopt;
}

}  // namespace

int RunEval(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) {
  Side side = Side::Opponent;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    // A trailing "--colour" with no value after it falls through to the unexpected-argument error.
    if (args[i] == "--colour" && i + 1 < args.size()) {
      value = args[++i];
    } else if (args[i].starts_with("--colour=")) {
      // 9 is the length of "--colour=".
      value = args[i].substr(9);
    } else {
      err << "arena eval: unexpected argument '" << args[i] << "'\n";
      return 2;
    }
    const auto parsed = ParseColour(value);
    if (!parsed) {
      err << "arena eval: colour must be 1 or 2, not '" << value << "'\n";
      return 2;
    }
    side = *parsed;
  }

  // Reads to the end of the stream; ReadPosition reports the line of any error.
  const std::string text(std::istreambuf_iterator<char>(in), {});
  Position position;
  if (const auto error = ReadPosition(text, position)) {
    err << "arena eval: line " << error->line << ": " << error->message << "\n";
    return 2;
  }

  const MoveList legal = LegalMoves(position, side);
  const int count = legal.size();
  std::ostringstream moves;
  std::ostringstream flips;
  for (int i = 0; i < count; ++i) {
    const Square square = legal[i];
    const Flips turned = FlipsOf(position, square, side);
    moves << (i > 0 ? "," : "") << '[' << square.x << ',' << square.y << ']';
    // Each move's entry starts with the total, followed by the values in turned.along, for example
    // [3,1,0,2].
    flips << (i > 0 ? ",[" : "[") << turned.total;
    for (const int along : turned.along) flips << ',' << along;
    flips << ']';
  }

  std::ostringstream choice;
  for (int stage = 1; stage <= 4; ++stage) {
    choice << (stage > 1 ? "," : "");
    // With no legal move, every stage gets null, so the list always has four entries.
    if (count == 0) {
      choice << "null";
    } else {
      const Square square = ChoiceOf(stage, position, side);
      choice << '[' << square.x << ',' << square.y << ']';
    }
  }

  out << "{\"moves\":[" << moves.str() << "],\"flips\":[" << flips.str() << "],\"choice\":["
      << choice.str() << "],\"block\":" << JsonString(EvaluationBlockOf(position, side)) << "}\n";
  return 0;
}

}  // namespace pikarin
