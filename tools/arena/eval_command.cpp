#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "board/board_text.h"
#include "commands.h"
#include "json_text.h"
#include "opponents/opponents.h"

namespace pikarin {
namespace {

std::optional<Int> ParseColour(const std::string& text) {
  if (text == "1") return kPlayer;
  if (text == "2") return kCpu;
  return std::nullopt;
}

// A board in the state a match leaves it: moves shown, match running.
struct Table {
  explicit Table(const Cells& position) {
    board.Board = position;
    board.ShowMoves = kTrue;
  }
  NullBoardView view;
  SilentWavePlayer sound;
  BoardModel board{view};
  Opponents opponents{board, sound};
};

// The square that `stage`'s routine plays from `position`.
std::pair<int, int> ChoiceOf(Int stage, const Cells& position, Int colour) {
  Table table(position);
  table.board.ScanMoves(colour);
  table.opponents.PlayStage(stage, colour);
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if (position(x, y) == kEmpty && table.board.Board(x, y) != kEmpty) return {x, y};
    }
  }
  return {0, 0};
}

std::string EvaluationBlock(const Cells& position, Int colour) {
  Table table(position);
  table.opponents.BestMoveMode = kTrue;
  table.board.ScanMoves(colour);
  table.opponents.CpuMove4(colour);
  return table.opponents.EvaluationText;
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

  Table table(position);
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
