#include "support/recording_view.h"

namespace pikarin {
namespace {

const char* PictureCode(PiecePicture picture) {
  switch (picture) {
    case PiecePicture::Hint:
      return "h";
    case PiecePicture::Colour1:
      return "1";
    case PiecePicture::Colour2:
      return "2";
  }
  return "?";
}

std::string Entry(char what, int koma, const std::string& value) {
  std::string entry(1, what);
  entry += std::to_string(koma);
  entry += '=';
  entry += value;
  return entry;
}

}  // namespace

void RecordingView::SetPiecePicture(int koma, PiecePicture picture) {
  pieces[koma].picture = picture;
  log.push_back(Entry('p', koma, PictureCode(picture)));
}

void RecordingView::SetPieceVisible(int koma, bool visible) {
  pieces[koma].visible = visible;
  log.push_back(Entry('v', koma, visible ? "1" : "0"));
}

void RecordingView::SetPieceWidth(int koma, int pixels) {
  pieces[koma].width = pixels;
  log.push_back(Entry('w', koma, std::to_string(pixels)));
}

void RecordingView::SetPieceHeight(int koma, int pixels) {
  pieces[koma].height = pixels;
  log.push_back(Entry('h', koma, std::to_string(pixels)));
}

void RecordingView::SetScoreCaption(int colour, std::string_view text) {
  (colour == 1 ? label5 : label6) = std::string(text);
  log.push_back((colour == 1 ? "l5=" : "l6=") + std::string(text));
}

void RecordingView::SetEnemyNamePlate(std::string_view name) {
  label8 = std::string(name);
  log.push_back("l8=" + label8);
}

void RecordingView::AnimationFrame() {
  ++frames;
  log.push_back("frame");
  if (on_frame) on_frame();
}

void RecordingView::Yield() {
  ++yields;
  log.push_back("yield");
  if (on_yield) on_yield();
}

int RecordingView::VisibleCount() const {
  int count = 0;
  for (const Piece& piece : pieces) count += piece.visible ? 1 : 0;
  return count;
}

}  // namespace pikarin
