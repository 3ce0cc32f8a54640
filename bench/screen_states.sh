#!/usr/bin/env bash
# Screenshots of the game's screens, taken as a player reaches them, so that a change to the
# game's core can be shown to leave every screen exactly as it was: take them with the old
# build and with the new one, then compare the two folders (every pair must differ in 0 pixels).
#
# The 28 states (whole 1024x768 screen, pointer parked in the bottom-right corner unless the
# state is about the pointer; the pointer itself is never in a grab):
#   01-title               title, curtains open, first menu (すたーと / えんど), nothing lit
#   02-title-hover         pointer over すたーと, which lights
#   03-title-menu          the second menu (おはなし / たいせん) after clicking すたーと (the
#                          first menu is the one 01 and 02 show)
#   04-prologue            おはなし clicked: the story screen's prologue
#   05..12-story-0..7      story steps 0-7, one click on the caption each
#   13-match-1             match 1 as it starts, the fight picture gone
#   14-hint                the hint, while H is held
#   15-wait-window         ウェイト設定 open (then 速 is chosen, so the replies come at once)
#   16-after-reply         the hero has played (3,4) with the mouse and the computer has replied
#   17-about               ヘルプ参照 open
#   18-about-link-hover    pointer over the mail link, which lights
#   19-evaluation          the rights notice clicked (hidden: opens the evaluation window) and
#                          自分の最善手 clicked, which writes the hero's rated moves into it
#   20-stage-select        a second run of the game: the dot in the story screen's top-left
#                          corner clicked on the prologue (hidden: the stage select)
#   21..28-story-28..35    28 entered in the stage select, then the ending's eight captions
#
# Usage: bench/screen_states.sh [path/to/pikarin] OUTDIR
#        bench/screen_states.sh --compare DIR_A DIR_B
#   path       the built game (default: build/default/bin/pikarin under the repository)
#   OUTDIR     where the NN-what.png files go (created; files of the same names are replaced)
#   --compare  compares the screenshots of two runs with ImageMagick (compare -metric AE); one
#              line per state and a summary; exit status 1 if any differs or is missing
# A state counts as reached once the screen has stayed the same for a while (animations,
# curtains and the computer's replies all end well inside it); one run takes about 2 minutes.
# Needs (Debian packages): xvfb, xdotool, x11-utils (xwininfo), imagemagick.
set -euo pipefail

states=(
  01-title 02-title-hover 03-title-menu 04-prologue
  05-story-0 06-story-1 07-story-2 08-story-3 09-story-4 10-story-5 11-story-6 12-story-7
  13-match-1 14-hint 15-wait-window 16-after-reply 17-about 18-about-link-hover 19-evaluation
  20-stage-select
  21-story-28 22-story-29 23-story-30 24-story-31 25-story-32 26-story-33 27-story-34 28-story-35
)

usage() { sed -n '2,34p' "$0" | sed 's/^# \{0,1\}//'; }

# --- the comparison ---------------------------------------------------------------------------
compare_dirs() {
  local a=$1 b=$2 dir name out rc same=0 differ=0 missing=0
  local -a names=("${states[@]}")
  # Pictures beyond the known states are compared too, so a renamed state shows up as missing.
  local extra
  while IFS= read -r extra; do
    [[ " ${states[*]} " == *" $extra "* ]] || names+=("$extra")
  done < <(for dir in "$a" "$b"; do (cd "$dir" && ls -- *.png 2>/dev/null); done |
    sed 's/\.png$//' | sort -u)
  for name in "${names[@]}"; do
    if [ ! -f "$a/$name.png" ] || [ ! -f "$b/$name.png" ]; then
      local where=both
      [ -f "$a/$name.png" ] && where=$b
      [ -f "$b/$name.png" ] && where=$a
      printf '%-22s MISSING in %s\n' "$name" "$where"
      missing=$((missing + 1))
      continue
    fi
    rc=0
    out=$(compare -metric AE "$a/$name.png" "$b/$name.png" null: 2>&1) || rc=$?
    if [ "$rc" = 0 ] && [ "${out%% *}" = 0 ]; then
      printf '%-22s same\n' "$name"
      same=$((same + 1))
    else
      # rc 1: the pictures differ (out is the number of pixels); 2: they could not be compared.
      printf '%-22s DIFFERS: %s\n' "$name" "$([ "$rc" = 1 ] && echo "$out pixels" || echo "$out")"
      differ=$((differ + 1))
    fi
  done
  echo "${#names[@]} states: $same same, $differ differ, $missing missing"
  [ "$differ" = 0 ] && [ "$missing" = 0 ]
}

if [ "${1:-}" = --compare ]; then
  [ $# = 3 ] || { usage >&2; exit 2; }
  command -v compare >/dev/null || { echo "missing: compare (sudo apt-get install imagemagick)" >&2; exit 2; }
  for dir in "$2" "$3"; do [ -d "$dir" ] || { echo "no folder $dir" >&2; exit 2; }; done
  if compare_dirs "$2" "$3"; then exit 0; else exit 1; fi
fi

# --- the arguments ----------------------------------------------------------------------------
repo=$(cd "$(dirname "$0")/.." && pwd)
game="$repo/build/default/bin/pikarin"
case $# in
  1) out=$1 ;;
  2) game=$1 out=$2 ;;
  *) usage >&2; exit 2 ;;
esac
case "$out" in -h | --help) usage; exit 0 ;; -*) usage >&2; exit 2 ;; esac
[ -x "$game" ] || { echo "no game at $game (build it, or pass its path)" >&2; exit 2; }
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
assets=$(cd "$(dirname "$game")/../share/pikarin" 2>/dev/null && pwd) ||
  { echo "no share/pikarin beside the game's bin folder" >&2; exit 2; }

missing=()
for tool in Xvfb:xvfb xdotool:xdotool xwininfo:x11-utils import:imagemagick flock:util-linux; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing tools; install: sudo apt-get install ${missing[*]}" >&2
  exit 2
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/*.unsettled.png

# The about window shows the manual's address, which holds the folder the game runs from; so
# every build runs from the same folder: a copy of its program beside a link to its assets.
# One run at a time uses it.
stage="/tmp/pikarin-screen-states-$(id -u)"
exec 8>"$stage.lock"
flock -w 1800 8 || { echo "another run holds $stage.lock" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
game_pid=
# Whether a process of ours still runs (an ended one may linger as a zombie for a moment).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  case "${stat:0:1}" in Z | X) return 1 ;; esac
}
stop_game() {
  [ -n "$game_pid" ] || return 0
  kill "$game_pid" 2>/dev/null || true
  for _ in $(seq 100); do running "$game_pid" || break; sleep 0.05; done
  kill -KILL "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}
cleanup() {
  local status=$? log
  if [ "$status" != 0 ]; then
    for log in "$work"/game.log "$work"/xvfb-*.log; do
      [ -s "$log" ] || continue
      echo "--- $(basename "$log"):" >&2
      tail -n 30 "$log" >&2
    done
  fi
  stop_game
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work" "$stage"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

rm -rf "$stage"
mkdir -p "$stage/bin" "$stage/share"
cp "$game" "$stage/bin/pikarin"
ln -s "$assets" "$stage/share/pikarin"

# --- the X server -----------------------------------------------------------------------------
# Displays from 150 up, each only if no lock file claims it. Xvfb tells its parent it is ready
# with SIGUSR1 when it starts with that signal ignored; a display taken by a server we cannot see
# (another root's, through the shared abstract socket) makes it exit instead, and the next number
# is tried. The signal rules out talking to that other server by mistake. -noreset: the server
# does not start over whenever its last client leaves (as between two games), which a client
# connecting just then could meet half done.
screen_w=1024
screen_h=768
xvfb_ready=0
trap 'xvfb_ready=1' USR1
display=
for n in $(seq 150 199); do
  [ -e "/tmp/.X$n-lock" ] && continue
  xvfb_ready=0
  (
    trap '' USR1
    exec Xvfb ":$n" -nolisten tcp -noreset -screen 0 "${screen_w}x${screen_h}x24" -dpi 96 \
      >"$work/xvfb-$n.log" 2>&1
  ) &
  xvfb_pid=$!
  for _ in $(seq 600); do
    [ "$xvfb_ready" = 1 ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ "$xvfb_ready" = 1 ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    display=:$n
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
done
[ -n "$display" ] || { echo "no X server could be started on displays 150-199" >&2; exit 1; }
export DISPLAY=$display
unset WAYLAND_DISPLAY

# The game gets a bare environment: no desktop theme, scaling, accessibility bus or user
# settings of whoever runs this may change what it draws.
mkdir -m 700 "$work/home" "$work/run"
game_env=(
  env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
  DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
  SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" NO_AT_BRIDGE=1
)

# --- seeing the screen ------------------------------------------------------------------------
timeout_s=180 # for one state on a loaded machine
quiet_ms=2000 # how long a state must stay unchanged to count as reached
park_x=$((screen_w - 8))
park_y=$((screen_h - 8))
now_ms() { local t=${EPOCHREALTIME//[.,]/}; echo $((t / 1000)); }

# The whole screen as PNG bytes that depend only on its pixels (no time chunks).
grab() { import -silent -window root -define png:exclude-chunks=date,time "PNG24:$1"; }
hash_of() { md5sum <"$1" | cut -d' ' -f1; }

# Waits until the screen has stayed unchanged for $2 ms (default quiet_ms), and differs from
# the last state waited for (so a click the game has not taken yet is not mistaken for its
# result); saves it as $1.png when $1 is given.
last_hash=
settle() {
  local name=$1 quiet=${2:-$quiet_ms} h seen='' since deadline
  deadline=$(($(now_ms) + timeout_s * 1000))
  since=$(now_ms)
  while :; do
    game_alive
    grab "$work/grab.png"
    h=$(hash_of "$work/grab.png")
    if [ "$h" != "$seen" ]; then
      seen=$h
      since=$(now_ms)
      cp "$work/grab.png" "$work/candidate.png"
    elif [ "$h" != "$last_hash" ] && (($(now_ms) - since >= quiet)); then
      break
    fi
    if (($(now_ms) > deadline)); then
      cp "$work/grab.png" "$out/${name:-unnamed}.unsettled.png"
      echo "the screen did not settle${name:+ on $name} (last grab kept as .unsettled.png)" >&2
      exit 1
    fi
    sleep 0.1
  done
  last_hash=$h
  if [ -n "$name" ]; then
    cp "$work/candidate.png" "$out/$name.png"
    echo "$name" >&2
  fi
}

# As settle, for a screen with a blinking text cursor: it counts as reached once, for 3 s, it
# has shown no more than two pictures, each more than once. Of the two, the one with the
# smaller hash is kept, which is the same picture in every run.
settle_blinking() {
  local name=$1 span=3000 h t deadline i first window
  local -a times=() hashes=()
  deadline=$(($(now_ms) + timeout_s * 1000))
  while :; do
    game_alive
    grab "$work/grab.png"
    h=$(hash_of "$work/grab.png")
    t=$(now_ms)
    [ -f "$work/blink-$h.png" ] || cp "$work/grab.png" "$work/blink-$h.png"
    times+=("$t")
    hashes+=("$h")
    if ((t - times[0] >= span)); then
      # How often each picture came in the grabs of the last span.
      first=0
      for i in "${!times[@]}"; do ((t - times[i] <= span)) && { first=$i; break; }; done
      window=$(printf '%s\n' "${hashes[@]:first}" | sort | uniq -c)
      if [ "$(wc -l <<<"$window")" -le 2 ] && awk '$1 < 2 { exit 1 }' <<<"$window" &&
        ! grep -q " $last_hash\$" <<<"$window"; then
        h=$(awk '{ print $2 }' <<<"$window" | sort | head -1)
        break
      fi
    fi
    if ((t > deadline)); then
      cp "$work/grab.png" "$out/$name.unsettled.png"
      echo "the screen did not settle on $name (last grab kept as .unsettled.png)" >&2
      exit 1
    fi
    sleep 0.1
  done
  last_hash=$h
  cp "$work/blink-$h.png" "$out/$name.png"
  rm -f "$work"/blink-*.png
  echo "$name" >&2
}

# Waits for a mapped top-level window of the given size; prints its id.
window_of_size() {
  local size=$1 line id
  for _ in $(seq $((timeout_s * 10))); do
    game_alive
    while read -r line; do
      id=${line%% *}
      if xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
        echo "$id"
        return 0
      fi
    done < <(xwininfo -root -children 2>/dev/null | grep -E "^ +0x[0-9a-f]+ .* ${size}\+-?[0-9]+\+-?[0-9]+ " |
      sed 's/^ *//')
    sleep 0.1
  done
  echo "no ${size} window appeared" >&2
  exit 1
}
# Waits until no mapped window of that size is left.
window_gone() {
  for _ in $(seq $((timeout_s * 10))); do
    local viewable=0 id
    while read -r id; do
      xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && viewable=1
    done < <(xwininfo -root -children 2>/dev/null | grep -E " $1\+-?[0-9]+\+-?[0-9]+ " | awk '{print $1}')
    [ "$viewable" = 0 ] && return 0
    sleep 0.1
  done
  echo "the ${1} window did not close" >&2
  exit 1
}

# Stops the run as soon as the game or the X server has ended by itself.
game_alive() {
  running "$xvfb_pid" || { echo "the X server ended by itself" >&2; exit 1; }
  [ -z "$game_pid" ] || running "$game_pid" || { echo "the game ended by itself" >&2; exit 1; }
}

# --- the player's hands -----------------------------------------------------------------------
park() { xdotool mousemove --sync "$park_x" "$park_y"; }
point_at() { xdotool mousemove --sync --window "$1" "$2" "$3"; }
# Clicks at a point of a window (window pixel coordinates): moves there first, as a hand would.
click_at() {
  point_at "$@"
  sleep 0.2
  xdotool click 1
}

start_game() {
  park
  "${game_env[@]}" "$stage/bin/pikarin" >>"$work/game.log" 2>&1 &
  game_pid=$!
}

# From a fresh start to the prologue. The title window's buttons: すたーと/おはなし at (225,161).
title_win=
main_win=
to_title() {
  start_game
  title_win=$(window_of_size 500x229)
  # The curtains move every 100 ms for about 4.6 s; the screen is still for good only after.
  last_hash=
  settle "${1:-}" 3000
}
to_prologue() {
  click_at "$title_win" 225 161 # すたーと: the second menu
  park
  settle "${1:-}"
  click_at "$title_win" 225 161 # おはなし
  park
  main_win=$(window_of_size 605x605)
  settle "${2:-}"
}
# The caption at the bottom of the story screen.
read_on() {
  click_at "$main_win" 300 540
  park
}

start_s=$(now_ms)
echo "display $DISPLAY; screenshots into $out" >&2

# --- first run: the title, the story up to match 1, and match 1 ------------------------------
to_title 01-title
point_at "$title_win" 225 161 # すたーと lights under the pointer
settle 02-title-hover
to_prologue 03-title-menu 04-prologue
for step in 0 1 2 3 4 5 6 7; do
  read_on
  settle "$(printf '%02d' $((5 + step)))-story-$step"
done
read_on # step 8 sets up match 1; the fight picture grows, holds for a second and goes
settle 13-match-1 3000

# The hint while H is held: the keys go to the window with the keyboard focus.
xdotool windowfocus --sync "$main_win"
xdotool keydown h
settle 14-hint
xdotool keyup h
settle ""

# The main window's bottom line: ウェイト設定 at (62,593), ヘルプ参照 at (158,593).
click_at "$main_win" 62 593
park
wait_win=$(window_of_size 312x82)
settle 15-wait-window
click_at "$wait_win" 68 60 # 速
park
window_gone 312x82
settle ""

# The hero plays (3,4) with the mouse; the computer replies at once.
click_at "$main_win" 232 278
park
settle 16-after-reply 3000

click_at "$main_win" 158 593
park
about_win=$(window_of_size 641x498)
settle 17-about
point_at "$about_win" 410 316 # the mail link (no tooltip: its address fits)
settle 18-about-link-hover
click_at "$about_win" 580 436 # おっけいよん
park
window_gone 641x498
settle ""

# The rights notice at the bottom opens the evaluation window and shows 自分の最善手.
click_at "$main_win" 365 592
park
window_of_size 209x504 >/dev/null
settle ""
click_at "$main_win" 553 473 # 自分の最善手
park
settle 19-evaluation
stop_game

# --- second run: the stage select and the ending ---------------------------------------------
to_title
to_prologue
click_at "$main_win" 13 15 # the dot in the top-left corner
park
stage_win=$(window_of_size 58x74)
xdotool windowfocus --sync "$stage_win"
settle_blinking 20-stage-select
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 100 28
xdotool key --clearmodifiers Return
window_gone 58x74
settle ""
for step in 28 29 30 31 32 33 34 35; do
  read_on
  settle "$((step - 7))-story-$step"
done
stop_game

echo "done in $((($(now_ms) - start_s) / 1000)) s: ${#states[@]} screenshots in $out" >&2
