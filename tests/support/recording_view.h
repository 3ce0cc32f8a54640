#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/board_view.h"

namespace pikarin {

// A view that keeps the state of the 64 piece images and labels as a window would, and logs
// every call, so tests can check both what ends up on screen and the order it got there.
class RecordingView final : public BoardView {
 public:
  struct Piece {
    PiecePicture picture = PiecePicture::Hint;
    bool visible = false;
    int size = kWholePiece;
  };

  void SetPiecePicture(int piece, PiecePicture picture) override;
  void SetPieceVisible(int piece, bool visible) override;
  void SetPieceSize(int piece, int size) override;
  void SetScoreCaption(Side side, std::string_view text) override;
  void SetOpponentNamePlate(std::string_view name) override;

  int VisibleCount() const;

  Piece pieces[64];
  std::string hero_count, opponent_count, opponent_name;
  // "w27=16", "h27=16", "p27=1" (picture: h hint, 1, 2), "v27=1", "count1=4", "name=…"; a
  // recording host and sound may write into it too.
  std::vector<std::string> log;
};

}  // namespace pikarin
