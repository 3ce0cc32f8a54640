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
    int width = 32;
    int height = 32;
  };

  void SetPiecePicture(int koma, PiecePicture picture) override;
  void SetPieceVisible(int koma, bool visible) override;
  void SetPieceWidth(int koma, int pixels) override;
  void SetPieceHeight(int koma, int pixels) override;
  void SetScoreCaption(int colour, std::string_view text) override;
  void SetEnemyNamePlate(std::string_view name) override;
  void AnimationFrame() override;
  void Yield() override;

  int VisibleCount() const;
  void ClearLog() {
    log.clear();
    frames = 0;
    yields = 0;
  }

  // Run at every frame and yield, to look at the game's state mid-animation.
  std::function<void()> on_frame;
  std::function<void()> on_yield;

  Piece pieces[64];
  std::string label5, label6, label8;
  int frames = 0;
  int yields = 0;
  // "w27=16", "h27=16", "p27=1" (picture: h hint, 1, 2), "v27=1", "frame", "yield", "l5=4", "l8=…"
  std::vector<std::string> log;
};

}  // namespace pikarin
