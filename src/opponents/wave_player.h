#pragma once

#include <string_view>

#include "board/types.h"

namespace pikarin {

// How the opponents start their placing sound. The sound layer implements it; the result
// (nonzero when the effect started) is never read by the game.
class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  virtual int PlayWave(std::string_view name, Int mode) = 0;
};

class SilentWavePlayer final : public WavePlayer {
 public:
  int PlayWave(std::string_view, Int) override { return 0; }
};

}  // namespace pikarin
