#!/usr/bin/env bash
# Plays the game by keys under the Orca screen reader and checks what Orca says. Everything runs
# inside a session of its own: a private X server with a window manager (Orca follows only the
# active window), a session bus, the accessibility bus, and Orca with its speech off, writing
# what it would say to its debug file (orca_test.py reads it). Usage: orca_test.sh path/to/pikarin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdpyinfo xdotool openbox orca dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh check)" >&2; exit 1; }
done

if [ "${1:-}" != "--inside" ]; then
  exec dbus-run-session -- "$0" --inside "$1"
fi
game=$2
# shellcheck source=private_session.sh
. "$here/private_session.sh"
before_cleanup() {
  [ -n "${PIKARIN_KEEP_ORCA_LOG:-}" ] && cp "$work/orca.log" "$PIKARIN_KEEP_ORCA_LOG" || true
}

# Orca and the desktop keep their settings here, not in the home of whoever runs the test.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

start_x_server
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
pids+=("$openbox_pid")
# Orca and the game need the accessibility bus.
start_accessibility_bus
sleep 1

/usr/bin/python3 "$here/run_orca.py" "$work/orca.log" --disable=speech \
  >"$work/orca.out" 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
for _ in $(seq 300); do
  grep -q "ORCA: Starting registry" "$work/orca.log" 2>/dev/null && break
  sleep 0.1
done
# The game asks at its start which events anyone listens to: Orca's listeners must be in place.
sleep 3

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
status=0
/usr/bin/python3 "$here/orca_test.py" "$work/orca.log" "$game_pid" || status=$?
if [ "$status" -ne 0 ]; then
  report_process "the game (orca_test.py stops it as it ends)" "$game_pid" "$work/game.log"
  # Orca follows only the active window, which the window manager chooses.
  report_process openbox "$openbox_pid" "$work/openbox.log"
  report_x_server
  # A transcript that stops short may be Orca gone rather than the game silent.
  if kill -0 "$orca_pid" 2>/dev/null; then
    echo "--- Orca is still running; its output (last lines):"
  else
    wait "$orca_pid" && orca_status=0 || orca_status=$?
    echo "--- Orca had ended (status $orca_status); its output (last lines):"
  fi
  tail -n 20 "$work/orca.out"
fi
exit "$status"
