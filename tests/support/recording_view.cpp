/*
 * Keeps each piece's picture, visibility and size, plus the score and name labels, as a window
 * would, and appends a compact code for every call to the public log.
 */
#include "support/recording_view.h"

namespace pikarin {
namespace {

// Turns a picture into its one-character log code; the switch covers each enumerator, and "?" is
// returned for any other value.
const char* PictureCode(PiecePicture picture) {
  switch (picture) {
    case PiecePicture::Hint:
      return "h";
    case PiecePicture::Hero:
      return "1";
    case PiecePicture::Opponent:
      return "2";
  }
  return "?";
}

// Builds entries such as "v27=1": the property letter, then the piece index, then the value.
std::string Entry(char what, int piece, const std::string& value) {
  std::string entry(1, what);
  entry += std::to_string(piece);
  entry += '=';
  entry += value;
  return entry;
}

}  // namespace

void RecordingView::SetPiecePicture(int piece, PiecePicture picture) {
  // The piece index is not checked, so callers must keep it within 0..63.
  pieces[piece].picture = picture;
  log.push_back(Entry('p', piece, PictureCode(picture)));
}

void RecordingView::SetPieceVisible(int piece, bool visible) {
  pieces[piece].visible = visible;
  log.push_back(Entry('v', piece, visible ? "1" : "0"));
}

void RecordingView::SetPieceSize(int piece, int size) {
  pieces[piece].size = size;
  log.push_back(Entry('s', piece, std::to_string(size)));
}

void RecordingView::SetScoreCaption(Side side, std::string_view text) {
  (side == Side::Hero ? hero_count : opponent_count) = std::string(text);
  log.push_back((side == Side::Hero ? "count1=" : "count2=") + std::string(text));
}

void RecordingView::SetOpponentNamePlate(std::string_view name) {
  opponent_name = std::string(name);
  log.push_back("name=" + opponent_name);
}

// Counts the pieces now shown, which gives a number from 0 to 64.
int RecordingView::VisibleCount() const {
  int count = 0;
  for (const Piece& piece : pieces) count += piece.visible ? 1 : 0;
  return count;
}

}  // namespace pikarin
