#!/usr/bin/env bash
# Runs the game on a private X server with its own session bus and accessibility bus, and reads
# it through AT-SPI as a screen reader does (screen_reader_test.py). Usage: screen_reader_test.sh
# path/to/pikarin
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdpyinfo xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh check)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing: python3-pyatspi" >&2; exit 1; }

if [ "${1:-}" != "--inside" ]; then
  exec dbus-run-session -- "$0" --inside "$game"
fi
game=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display: Xvfb writes the number it took.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
# The server has said its number; go on once it answers (a loaded machine may need a moment).
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

# The reader starts the game itself, once it listens: Qt asks at start which events anyone
# listens to. Qt serves AT-SPI when the desktop asks for it; here we ask for it directly.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
status=0
/usr/bin/python3 "$here/screen_reader_test.py" "$game" "$work/game.log" || status=$?
[ "$status" -eq 0 ] || {
  echo "--- the game's output:"
  cat "$work/game.log"
  echo "--- the X server's output (display $DISPLAY):"
  cat "$work/xvfb.log"
}
exit "$status"
