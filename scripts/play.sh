#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build run

cmake --preset default >/dev/null
cmake --build --preset default --target pikarin
exec build/default/bin/pikarin "$@"
