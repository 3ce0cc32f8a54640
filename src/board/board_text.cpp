/*
 * Converts positions to and from the eight-line text form, and names columns and squares as
 * players write them. ReadPosition splits the text into lines, accepting CRLF line ends and
 * trailing blank lines, then checks each line's length and characters, and writes its target only
 * when the whole text is valid. PositionFromRows builds such text from row strings and turns an
 * error into an exception; PositionText writes the same form back.
 */
#include "board/board_text.h"

#include <stdexcept>
#include <vector>

namespace pikarin {

std::optional<PositionError> ReadPosition(std::string_view text, Position& position) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Drops a carriage return so that text with CRLF line ends reads the same as text with LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // A last line without a newline still counts; an empty text gives no lines and fails the line
    // count below.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();

  Position read;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const int line_no = static_cast<int>(row) + 1;
    // A ninth line is reported on its own line number before its characters are checked.
    if (row >= 8) {
      return PositionError{line_no, "expected 8 lines, found " + std::to_string(lines.size())};
    }
    const std::string_view line = lines[row];
    if (line.size() != 8) {
      return PositionError{line_no, "expected 8 characters, found " + std::to_string(line.size())};
    }
    for (std::size_t col = 0; col < 8; ++col) {
      const char ch = line[col];
      SquareHolds holds = SquareHolds::Nothing;
      if (ch == '1') {
        holds = SquareHolds::Hero;
      } else if (ch == '2') {
        holds = SquareHolds::Opponent;
      } else if (ch != '.') {
        return PositionError{line_no, "column " + std::to_string(col + 1) + ": '" +
                                          std::string(1, ch) + "' is not '.', '1' or '2'"};
      }
      // Both the column and the line number are 1-based, so the first line fills row 1 and the
      // border cells stay empty.
      read(static_cast<int>(col) + 1, line_no) = holds;
    }
  }
  if (lines.size() < 8) {
    return PositionError{static_cast<int>(lines.size()) + 1,
                         "expected 8 lines, found " + std::to_string(lines.size())};
  }
  // The target is written only here, so on any error it keeps what it held before.
  position = read;
  return std::nullopt;
}

Position PositionFromRows(std::initializer_list<std::string_view> rows) {
  return PositionFromRows(std::vector<std::string_view>(rows));
}

Position PositionFromRows(const std::vector<std::string_view>& rows) {
  std::string text;
  for (std::string_view row : rows) {
    text.append(row);
    text.push_back('\n');
  }
  Position position;
  if (auto error = ReadPosition(text, position)) {
    throw std::invalid_argument("line " + std::to_string(error->line) + ": " + error->message);
  }
  return position;
}

std::string PositionText(const Position& position) {
  std::string text;
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      const SquareHolds holds = position(x, y);
      text.push_back(holds == SquareHolds::Hero ? '1' : holds == SquareHolds::Opponent ? '2' : '.');
    }
    text.push_back('\n');
  }
  return text;
}

std::string ColumnName(int x) {
  // The column is offset from 'A': column 4 gives 'D'.
  return std::string(1, static_cast<char>('A' + x - 1));
}

std::string SquareName(Square square) {
  // Built in place: GCC 12 at -O3 misreads the concatenation of two
  // temporaries as an overlapping copy (-Wrestrict).
  std::string name = ColumnName(square.x);
  name += std::to_string(square.y);
  return name;
}

}  // namespace pikarin
