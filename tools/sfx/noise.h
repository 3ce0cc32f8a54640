#pragma once

#include <cstdint>

namespace pikarin::sfx {

// White noise from a fixed seed. Our own generator (SplitMix64) rather than a standard
// distribution, whose output is allowed to differ between library versions: the effects
// must come out byte for byte the same on every build.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}

  // Uniform in [-1, 1).
  double Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(z >> 11) * (2.0 / 9007199254740992.0) - 1.0;
  }

  // Uniform in [0, 1).
  double NextUnit() { return 0.5 * (Next() + 1.0); }

 private:
  std::uint64_t state_;
};

}  // namespace pikarin::sfx
