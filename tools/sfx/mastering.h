#pragma once

#include <cstdint>
#include <vector>

#include "signal.h"

namespace pikarin::sfx {

// Turns a raw synthesised signal into the samples we ship: any DC offset removed, short
// fades so the first and last samples are silent (no click when playback starts or stops),
// the loudest sample scaled to `peak_dbfs`, and rounded to 16 bits.
// Throws std::invalid_argument for a signal that is silent or too short to fade.
std::vector<std::int16_t> Master(Signal signal, double peak_dbfs);

}  // namespace pikarin::sfx
