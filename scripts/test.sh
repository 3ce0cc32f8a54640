#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test headless, twice:
# a normal build and one with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build run check

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy

for preset in default asan; do
  echo "=== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
