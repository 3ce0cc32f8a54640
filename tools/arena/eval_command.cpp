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
    } else if (args[i].rfind("--colour=", 0) == 0) {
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

  OpponentTable table(position);
  table.board.ScanMoves(colour);
  const int count = table.board.MoveCount;
  std::ostringstream moves;
  std::ostringstream flips;
  for (int i = 1; i <= count; ++i) {
    const Int x = table.board.MoveX[static_cast<std::size_t>(i)];
    const Int y = table.board.MoveY[static_cast<std::size_t>(i)];
    table.board.CountFlips(x, y, colour);
    moves << (i > 1 ? "," : "") << '[' << x << ',' << y << ']';
    flips << (i > 1 ? ",[" : "[");
    for (int d = 0; d <= 8; ++d) {
      flips << (d > 0 ? "," : "") << table.board.FlipCount[static_cast<std::size_t>(d)];
    }
    flips << ']';
  }

  std::ostringstream choice;
  for (Int stage = 1; stage <= 4; ++stage) {
    choice << (stage > 1 ? "," : "");
    if (count == 0) {
      choice << "null";
    } else {
      const auto [x, y] = ChoiceOf(stage, position, colour);
      choice << '[' << x << ',' << y << ']';
    }
  }

  out << "{\"moves\":[" << moves.str() << "],\"flips\":[" << flips.str() << "],\"choice\":["
      << choice.str() << "],\"block\":" << JsonString(EvaluationBlock(position, colour)) << "}\n";
  return 0;
}

}  // namespace pikarin
