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
# shellcheck source=private_session.sh
. "$here/private_session.sh"
start_x_server
start_accessibility_bus

# The reader starts the game itself, once it listens: Qt asks at start which events anyone
# listens to. Qt serves AT-SPI when the desktop asks for it; here we ask for it directly.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
status=0
/usr/bin/python3 "$here/screen_reader_test.py" "$game" "$work/game.log" || status=$?
[ "$status" -eq 0 ] || {
  echo "--- the game's output:"
  cat "$work/game.log"
  report_x_server
}
exit "$status"
