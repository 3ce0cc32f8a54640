# Sourced by the screen-reader tests, already inside a session bus of their own
# (dbus-run-session): a work folder removed at the end, the processes started here stopped then,
# a private X server and the accessibility bus, and the report of a failed test.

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

# The accessibility bus puts its socket in the runtime folder (~/.cache without one) under one
# name for every session: a second test of the same user would take it over, and the first one's
# clients would no longer reach their bus. This session has a runtime folder of its own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts Xvfb on a free display and exports DISPLAY: Xvfb writes the number it took once it
# takes clients. -noreset: by default the server starts over whenever its last client leaves,
# and cuts off a client whose connection it had just accepted: the game, started as the
# accessibility library that read the bus address leaves, or openbox, started beside the
# accessibility bus launcher ("could not connect to display"). -audit 2 logs each client's
# connection with its process id, for the report.
start_x_server() {
  Xvfb -displayfd 3 -noreset -audit 2 -screen 0 1024x768x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    process_running "$xvfb_pid" || break
    sleep 0.1
  done
  if [ ! -s "$work/display" ]; then
    echo "Xvfb gave no display number"
    report_x_server
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$work/display")"
  if ! timeout 20 xdpyinfo >/dev/null 2>&1; then
    echo "the X server does not answer on $DISPLAY"
    report_x_server
    exit 1
  fi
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

# Whether a process started here still runs (an ended one that is not yet waited for is a
# zombie, which kill -0 still finds).
process_running() {
  [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat"
}

# "running", or how a process started here ended. Not in a subshell: only this shell can wait
# for its processes.
process_state() {
  local status=0
  if process_running "$1"; then
    echo "running"
  else
    wait "$1" 2>/dev/null || status=$?
    if [ "$status" -gt 128 ]; then
      echo "ended, killed by signal $((status - 128))"
    else
      echo "ended, exit status $status"
    fi
  fi
}

# What a process of the test was doing when it failed: running or not, and its last words.
# Usage: report_process NAME PID LOG
report_process() {
  printf -- '--- %s (pid %s): ' "$1" "$2"
  process_state "$2"
  echo "  its output (last lines):"
  tail -n 20 "$3" | sed 's/^/    /' || true
}

# The processes listening on a display's sockets, the abstract one (which X clients on Linux try
# first) and the file in /tmp/.X11-unix. Usage: display_listeners NUMBER
display_listeners() {
  local socket="/tmp/.X11-unix/X$1" inode name fd pid holder found=0
  # Listening sockets (flags 00010000) by that name, as inode and name.
  while read -r inode name; do
    while read -r fd; do
      pid=${fd#/proc/}
      pid=${pid%%/*}
      holder="pid $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | sed 's/ $//'))"
      [ "$pid" = "$xvfb_pid" ] && holder+=", this test's Xvfb"
      echo "    $name: $holder"
      found=1
    done < <(find /proc/[0-9]*/fd -maxdepth 1 -lname "socket:\[$inode\]" 2>/dev/null)
  done < <(awk -v f="$socket" '$4 == "00010000" && ($8 == f || $8 == "@" f) {print $7, $8}' /proc/net/unix)
  [ "$found" = 1 ] || echo "    nothing listens on $socket or @$socket"
}

# What the test's X server is doing, for a failed test: whether it runs, whether its display
# answers and who listens on it, the clients it saw and its own messages.
report_x_server() {
  local number answer clients
  number=$(head -n1 "$work/display" 2>/dev/null || true)
  # Before the report's own client below.
  clients=$(grep '^AUDIT: ' "$work/xvfb.log" | sed 's/^AUDIT: /    /' | tail -n 12 || true)
  printf -- '--- the X server (Xvfb, pid %s, display :%s): ' "$xvfb_pid" "${number:-?}"
  process_state "$xvfb_pid"
  if [ -n "$number" ]; then
    if answer=$(timeout 10 xdpyinfo -display ":$number" 2>&1); then
      echo "  display :$number answers, screen $(echo "$answer" | awk '/dimensions:/ {print $2; exit}')"
    else
      echo "  display :$number does not answer: $(echo "$answer" | head -n 1)"
    fi
    echo "  listening on the display's sockets:"
    display_listeners "$number"
    if [ -e "/tmp/.X$number-lock" ]; then
      echo "  lock file /tmp/.X$number-lock: names pid $(tr -d ' ' <"/tmp/.X$number-lock")"
    else
      echo "  lock file /tmp/.X$number-lock: none"
    fi
  fi
  echo "  the clients it saw (last lines):"
  echo "$clients"
  echo "  its messages (last lines):"
  grep -v '^AUDIT: ' "$work/xvfb.log" | sed 's/^/    /' | tail -n 12 || true
}
