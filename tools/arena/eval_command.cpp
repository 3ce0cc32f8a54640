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

std::optional<Int> ParseColour(const std::string& text) {
  if (text == "1") return kPlayer;
  if (text == "2") return kCpu;
  return std::nullopt;
}

}  // namespace

int RunEval(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) {
  Int colour = kCpu;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--colour" && i + 1 < args.size()) {
      value = args[++i];
    } else if (args[i].starts_with("--colour=")) {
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
    colour = *parsed;
  }

  const std::string text(std::istreambuf_iterator<char>(in), {});
  Cells position;
  if (const auto error = ReadPosition(text, position)) {
    err << "arena eval: line " << error->line << ": " << error->message << "\n";
    return 2;
  }

  const MoveList legal = LegalMoves(position, colour);
  const int count = legal.size();
  std::ostringstream moves;
  std::ostringstream flips;
  for (int i = 0; i < count; ++i) {
    const Square square = legal[i];
    const Flips turned = FlipsOf(position, square, colour);
    moves << (i > 0 ? "," : "") << '[' << square.x << ',' << square.y << ']';
    flips << (i > 0 ? ",[" : "[") << turned.total;
    for (const Int along : turned.along) flips << ',' << along;
    flips << ']';
  }

  std::ostringstream choice;
  for (Int stage = 1; stage <= 4; ++stage) {
    choice << (stage > 1 ? "," : "");
    if (count == 0) {
      choice << "null";
    } else {
      const Square square = ChoiceOf(stage, position, colour);
      choice << '[' << square.x << ',' << square.y << ']';
    }
  }

  out << "{\"moves\":[" << moves.str() << "],\"flips\":[" << flips.str() << "],\"choice\":["
      << choice.str() << "],\"block\":" << JsonString(EvaluationBlockOf(position, colour)) << "}\n";
  return 0;
}

}  // namespace pikarin
