# Sourced by the screen-reader tests, already inside a session bus of their own
# (dbus-run-session): a work folder removed at the end, the processes started here stopped then,
# a private X server and the accessibility bus.

work=$(mktemp -d)
pids=()
# Run as the test ends, before the work folder goes; a test may set it.
before_cleanup() { :; }
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  before_cleanup
  rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb on a free display (it writes the number it took) and exports DISPLAY once the
# server answers: a loaded machine may need a moment after the number is written. -noreset: by
# default the server starts over whenever its last client leaves, and cuts off a client whose
# connection it had just accepted: the game, started as the accessibility library that read the
# bus address leaves, or openbox, started beside the accessibility bus launcher ("could not
# connect to display").
start_x_server() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# Starts the accessibility bus and waits until it answers.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
}
