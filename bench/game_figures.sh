#!/usr/bin/env bash
# Measures how light and quick the built game is, from the outside, as a player would meet it:
#   1. process start to the title window mapped (and first drawn) on the X server;
#   2. resident memory at the title, on the story screen and in the first match;
#   3. processor use while nothing happens (title after the curtains, story, match waiting, and
#      match waiting with a game controller plugged in);
#   4. pacing seen on screen: the placing animation and the computer's three wait settings.
# It starts its own Xvfb (a free display), runs the game there and drives it with xdotool. The
# screen is read from Xvfb's memory-mapped frame buffer (-fbdir), so sampling a square costs a
# few system calls instead of a screen grab.
#
# Usage: bench/game_figures.sh [--runs N] [--seconds S] [--samples K] [--repeats R]
#                              [--audio dummy|real] [--keep] [path/to/pikarin]
#   path        the built game (default: build/default/bin/pikarin under the repository)
#   --runs      start-up runs (default 10, after one uncounted warm-up run)
#   --seconds   length of each processor-use sample (default 10)
#   --samples   processor-use samples in a row at each place; the median counts (default 3)
#   --repeats   runs of each wait-setting measurement (default 2)
#   --audio     dummy (default): SDL_AUDIODRIVER=dummy, music and effects are mixed in real time
#               but not heard; real: SDL picks the machine's device as it would for a player
#   --keep      keep the work folder (logs, screenshots) and print where it is
# Needs (Debian packages): xvfb, xdotool, x11-utils (xev, xwininfo), perl (Time::HiRes),
# imagemagick (only for --keep screenshots), gcc and libsdl2-dev (the controller's figure).
# Processor figures come from /proc.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
game="$repo/build/default/bin/pikarin"
runs=10
seconds=10
samples=3
repeats=2
audio=dummy
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --samples) samples=$2; shift 2 ;;
    --repeats) repeats=$2; shift 2 ;;
    --audio) audio=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    -h | --help) sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) game=$1; shift ;;
  esac
done
case "$audio" in dummy | real) ;; *) echo "--audio takes dummy or real" >&2; exit 2 ;; esac
[ -x "$game" ] || { echo "no game at $game (build it, or pass its path)" >&2; exit 2; }
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")

missing=()
for tool in Xvfb:xvfb xdotool:xdotool xev:x11-utils xwininfo:x11-utils perl:perl; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
perl -MTime::HiRes -e 1 2>/dev/null || missing+=(perl)
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing tools; install: sudo apt-get install ${missing[*]}" >&2
  exit 2
fi

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && stop_game "$game_pid"
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if [ "$keep" = 1 ]; then echo "work folder kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- the X server -------------------------------------------------------------------------
screen_w=1024
screen_h=768
Xvfb -displayfd 5 -screen 0 "${screen_w}x${screen_h}x24" -br -nolisten tcp -fbdir "$work" \
  5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start (see $work/xvfb.log)" >&2; keep=1; exit 1; }
DISPLAY=":$(head -1 "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
if [ "$audio" = dummy ]; then export SDL_AUDIODRIVER=dummy; fi
framebuffer="$work/Xvfb_screen0"

# --- the probe: start-up timing and frame-buffer sampling, in perl for sub-millisecond pace --
cat >"$work/probe.pl" <<'PERL'
use strict;
use warnings;
use Time::HiRes qw(time sleep);
use POSIX ();

my ($fb_path, $cmd, @args) = @ARGV;
open(my $fb, '<:raw', $fb_path) or die "frame buffer: $!";
my $head;
sysread($fb, $head, 100) == 100 or die "frame buffer header";
my @h = unpack('N25', $head);
my ($hsize, $width, $height, $bpl, $ncolors) = @h[0, 4, 5, 12, 19];
my $data = $hsize + 12 * $ncolors;

# The raw bytes of a rectangle of the screen.
sub region {
  my ($x, $y, $w, $h) = @_;
  my $out = '';
  for my $row ($y .. $y + $h - 1) {
    sysseek($fb, $data + $row * $bpl + 4 * $x, 0);
    my $buf;
    sysread($fb, $buf, 4 * $w);
    $out .= $buf;
  }
  return $out;
}
sub pixel { my ($b, $g, $r) = unpack('C3', region($_[0], $_[1], 1, 1)); return ($r, $g, $b); }

if ($cmd eq 'pixel') {
  printf "%d %d %d\n", pixel(@args);
} elsif ($cmd eq 'start') {
  # start LOG GAME: prints "pid map_ms paint_ms" once the 500x229 title window is mapped and
  # the first pixels of it are on the screen. Time zero is taken just before fork and exec.
  my ($log, $game) = @args;
  my $xev_pid = open(my $xev, '-|', 'xev', '-root', '-event', 'substructure') or die "xev: $!";
  sleep 0.5;  # xev has selected its events by then
  my ($cx, $cy) = (int($width / 2), int($height / 2));
  my $t0 = time;
  my $pid = fork();
  if ($pid == 0) {
    open(STDOUT, '>>', $log);
    open(STDERR, '>&', \*STDOUT);
    close($xev);
    exec($game) or POSIX::_exit(127);
  }
  my (%size, $kind, $t_header, $t_map, $buf);
  $buf = '';
  my $rin = '';
  vec($rin, fileno($xev), 1) = 1;
  my $deadline = $t0 + 20;
  LINE: while (time < $deadline) {
    my $r = select(my $rout = $rin, undef, undef, 0.5);
    next if $r <= 0;
    my $t = time;
    sysread($xev, $buf, 65536, length $buf) or last;
    while ($buf =~ s/^([^\n]*)\n//) {
      my $line = $1;
      if ($line =~ /^(\w+) event/) { ($kind, $t_header) = ($1, $t); next; }
      if ($line =~ /window (0x[0-9a-f]+), \(-?\d+,-?\d+\), width (\d+), height (\d+)/) {
        $size{$1} = "$2x$3";
      } elsif (defined $kind && $kind eq 'MapNotify' && $line =~ /window (0x[0-9a-f]+)/) {
        if (($size{$1} // '') eq '500x229') { $t_map = $t_header; last LINE; }
      }
    }
  }
  kill 'TERM', $xev_pid;
  close($xev);
  die "title window not mapped\n" unless defined $t_map;
  my $t_paint;
  while (time < $deadline) {
    my ($r, $g, $b) = pixel($cx, $cy);
    if ($r + $g + $b > 0) { $t_paint = time; last; }
    sleep 0.0005;
  }
  printf "%d %.1f %.1f\n", $pid, 1000 * ($t_map - $t0), 1000 * (($t_paint // 0) - $t0);
} elsif ($cmd eq 'watch') {
  # watch SECONDS QUIET X,Y,W,H...: presses and releases the left button (xdotool), then samples
  # the rectangles every half millisecond. Stops after SECONDS, or once every rectangle has
  # changed and the screen has then been still for QUIET seconds. For each rectangle prints
  # "first_ms last_ms changes": the first change after the press and the last change (the
  # moment it was last redrawn), in milliseconds from the press.
  my ($seconds, $quiet, @rects) = @args;
  my @r = map { [split /,/] } @rects;
  my @state = map { region(@$_) } @r;
  my @first = (undef) x @r;
  my @last = (undef) x @r;
  my @changes = (0) x @r;
  my $before = time;
  system('xdotool', 'mousedown', '1', 'mouseup', '1');
  my $t_click = time;
  my $t_change = $t_click;
  while (1) {
    my $t = time;
    for my $i (0 .. $#r) {
      my $s = region(@{ $r[$i] });
      next if $s eq $state[$i];
      $state[$i] = $s;
      $first[$i] //= $t;
      $last[$i] = $t;
      $changes[$i]++;
      $t_change = $t;
    }
    last if $t - $t_click > $seconds;
    last if !grep({ !defined } @first) && $t - $t_change > $quiet;
    sleep 0.0005;
  }
  printf "click %.1f\n", 1000 * ($t_click - $before);
  for my $i (0 .. $#r) {
    printf "%s %s %d\n", map({ defined $_ ? sprintf('%.1f', 1000 * ($_ - $t_click)) : '-' }
                              $first[$i], $last[$i]), $changes[$i];
  }
}
PERL

probe() { perl "$work/probe.pl" "$framebuffer" "$@"; }

stop_game() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 40); do [ -d "/proc/$pid" ] || return 0; sleep 0.05; done
  kill -KILL "$pid" 2>/dev/null || true
}

# Waits for a mapped top-level window of the given size; prints "id x y".
window_of_size() {
  local size=$1 line
  for _ in $(seq 100); do
    line=$(xwininfo -root -children 2>/dev/null | grep -E " ${size}\+-?[0-9]+\+-?[0-9]+ " | head -1) || true
    if [ -n "$line" ]; then
      local id geo
      id=$(awk '{print $1}' <<<"$line")
      if xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then
        geo=$(grep -oE "${size}\+-?[0-9]+\+-?[0-9]+" <<<"$line" | head -1)
        geo=${geo#*+}
        echo "$id ${geo%%+*} ${geo#*+}"
        return 0
      fi
    fi
    sleep 0.1
  done
  return 1
}

# Clicks at a point of a window (window pixel coordinates): moves there first, as a hand would.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.15
  xdotool click 1
}

# --- processor use and memory from /proc --------------------------------------------------
hz=$(getconf CLK_TCK)
# "ticks" for the whole process: utime+stime of all threads, also of those that have ended.
ticks_now() {
  local stat
  stat=$(<"/proc/$1/stat")
  stat=${stat##*) }
  read -r -a f <<<"$stat"
  echo $((f[11] + f[12]))
}
# Per live thread: "tid run_time_ns context_switches".
runs_now() {
  local t a sw
  for t in /proc/"$1"/task/*; do
    read -r a _ <"$t/schedstat" || continue
    sw=$(awk '/ctxt_switches/{s+=$2} END{print s}' "$t/status" 2>/dev/null) || continue
    echo "${t##*/} $a $sw"
  done
}
# Per thread name: "name ticks".
threads_now() {
  local pid=$1 t s
  for t in /proc/"$pid"/task/*; do
    s=$(<"$t/stat") || continue
    local comm=${s#*(}
    comm=${comm%)*}
    s=${s##*) }
    read -r -a f <<<"$s"
    echo "${comm// /_} $((f[11] + f[12]))"
  done | awk '{a[$1]+=$2} END{for (n in a) print n, a[n]}'
}
# Samples processor use for $seconds; prints "percent_ticks percent_ns wakeups_per_s top".
cpu_sample() {
  local pid=$1 ka kb ra rb ta tb t0 t1
  ka=$(ticks_now "$pid")
  ra=$(runs_now "$pid")
  ta=$(threads_now "$pid")
  t0=$EPOCHREALTIME
  sleep "$seconds"
  kb=$(ticks_now "$pid")
  rb=$(runs_now "$pid")
  tb=$(threads_now "$pid")
  t1=$EPOCHREALTIME
  local dt top runs
  dt=$(awk -v a="$t0" -v b="$t1" 'BEGIN{print b-a}')
  top=$(join <(sort <<<"$ta") <(sort <<<"$tb") |
    awk -v hz="$hz" -v dt="$dt" \
      '{d=($3-$2)/hz/dt*100; if (d>0) printf "%s %.1f%%\n", $1, d}' | sort -k2 -rn | head -3 |
    paste -sd, - | sed 's/,/, /g')
  # Run time and wake-ups of the threads alive at both ends, and all of any thread started since.
  runs=$(awk 'NR == FNR { ns[$1] = $2; sw[$1] = $3; next }
    { dns += $2 - ns[$1]; dsw += $3 - sw[$1] } END { print dns + 0, dsw + 0 }' \
    <(echo "$ra") <(echo "$rb"))
  awk -v ka="$ka" -v kb="$kb" -v runs="$runs" -v dt="$dt" -v hz="$hz" -v top="${top:-none}" 'BEGIN{
    split(runs, r, " ");
    printf "%.2f|%.2f|%.0f|%s\n", (kb-ka)/hz/dt*100, r[1]/1e9/dt*100, r[2]/dt, top }'
}
# $samples samples in a row: the median one's fields, then "|min|max" of the first field.
# A virtual machine's neighbours make single samples jump; the median is what a player sees.
cpu_median() {
  local pid=$1 all=() i
  for i in $(seq "$samples"); do all+=("$(cpu_sample "$pid")"); done
  printf '%s\n' "${all[@]}" | sort -t'|' -k1,1g | awk -F'|' -v n="$samples" '
    { line[NR] = $0; v[NR] = $1 }
    END { printf "%s|%s|%s\n", line[int((n + 1) / 2)], v[1], v[n] }'
}
mem_now() {
  awk '/^(VmRSS|VmHWM|RssAnon|RssFile):/{v[$1]=$2} END{
    printf "%.1f|%.1f|%.1f|%.1f\n", v["VmRSS:"]/1024, v["VmHWM:"]/1024, v["RssAnon:"]/1024, v["RssFile:"]/1024}' \
    "/proc/$1/status"
}

shot() { if [ "$keep" = 1 ]; then import -window root "$work/$1.png" 2>/dev/null || true; fi; }

# Starts the game; sets game_pid, and start_ms to "map_ms paint_ms".
start_ms=
start_game() {
  local out
  out=$(probe start "$work/game.log" "${game_command:-$game}") || return 1
  game_pid=${out%% *}
  start_ms=${out#* }
}

# Starts the game and plays up to the first match, waiting for the player; sets game_pid and
# the main window's id in main_win. With "figures", samples the title and story screens on the way.
title_win=
main_win=
declare -A mem=() cpu=()
to_first_match() {
  local figures=${1:-}
  start_game
  title_win=$(window_of_size 500x229 | awk '{print $1}')
  sleep 5 # the curtains open in about 4.6 s
  if [ -n "$figures" ]; then
    shot title
    mem[title]=$(mem_now "$game_pid")
    cpu[title]=$(cpu_median "$game_pid")
  fi
  click_at "$title_win" 225 161 # すたーと
  sleep 0.7                      # longer than a double click
  click_at "$title_win" 225 161 # おはなし
  read -r main_win main_x main_y <<<"$(window_of_size 605x605)"
  sleep 1
  if [ -n "$figures" ]; then
    shot story
    mem[story]=$(mem_now "$game_pid")
    cpu[story]=$(cpu_median "$game_pid")
  fi
  for _ in $(seq 9); do
    click_at "$main_win" 300 540
    sleep 0.6
  done
  # The fight picture plays for about 1.5 s; then the board is there.
  local rgb
  for _ in $(seq 60); do
    sleep 0.1
    read -r -a rgb <<<"$(probe pixel $((main_x + 140)) $((main_y + 140)))"
    ((rgb[1] > rgb[0] + 40 && rgb[1] > rgb[2] + 20)) && break
  done
  ((rgb[1] > rgb[0] + 40 && rgb[1] > rgb[2] + 20)) || { echo "did not reach the match" >&2; return 1; }
  sleep 2.5 # the fight picture is gone by now too
}

# A square of the board in screen coordinates "x,y,w,h" (the client area is 1 pixel in).
square() { echo "$((main_x + 1 + 116 + 46 * ($1 - 1))),$((main_y + 1 + 116 + 46 * ($2 - 1))),46,46"; }
move_to_square() {
  xdotool mousemove --window "$main_win" $((1 + 116 + 46 * ($1 - 1) + 23)) $((1 + 116 + 46 * ($2 - 1) + 23))
  sleep 0.3
}

# Sets the wait through the wait window: 速, 普 or 遅.
set_wait() {
  local dialog x
  click_at "$main_win" $((1 + 16 + 45)) $((1 + 584 + 8)) # ウェイト設定
  dialog=$(window_of_size 312x82 | awk '{print $1}')
  case "$1" in 速) x=360 ;; 普) x=1680 ;; 遅) x=3000 ;; esac
  # Client 4 pixels in; labels 1215×495 twips at (x, 600) twips, 15 twips a pixel.
  click_at "$dialog" $((4 + x / 15 + 40)) $((4 + 600 / 15 + 16))
  sleep 0.5
}

median_min_max() { sort -n | awk '{v[NR]=$1} END{m = NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2;
  printf "%.1f|%.1f|%.1f\n", m, v[1], v[NR]}'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "game: $game"
echo "display $DISPLAY (Xvfb ${screen_w}x${screen_h}), audio: $audio, $(nproc) processors, load $(load)"
echo

# --- 1. start-up ----------------------------------------------------------------------------
echo "start-up: 1 warm-up run + $runs runs ..." >&2
: >"$work/startup"
for i in $(seq 0 "$runs"); do
  start_game
  if [ "$i" -gt 0 ]; then echo "$start_ms" >>"$work/startup"; fi
  sleep 0.3
  stop_game "$game_pid"
  game_pid=
  sleep 0.3
done
startup_map=$(awk '{print $1}' "$work/startup" | median_min_max)
startup_paint=$(awk '{print $2}' "$work/startup" | median_min_max)
load_start=$(load)

# --- 2./3. memory and idle processor use, and the placing animation -------------------------
echo "title, story and match (idle figures: ${samples} x ${seconds} s each) ..." >&2
to_first_match figures
shot match
mem[match]=$(mem_now "$game_pid")
cpu[match]=$(cpu_median "$game_pid")
load_idle=$(load)

# The main window's first wait is 遅. Placing at (3,4) turns (4,4); the reply is (5,3).
echo "placing animation and wait settings ..." >&2
move_to_square 3 4
anim=$(probe watch 6 0.8 "$(square 3 4)" "$(square 4 4)" "$(square 5 3)")
mem[after]=$(mem_now "$game_pid")
shot reply
stop_game "$game_pid"
game_pid=

# The same wait with a game controller plugged in. No real pad can be plugged in here, so the
# game gets SDL's virtual one, attached as its controller support starts (preloaded; see
# bench/virtual_pad_preload.c). A real pad wakes the game only when it is touched; the virtual
# one has no device node to wake it, so the game looks at it on a timer: the dearer of the two.
echo "match with a controller ..." >&2
pad_preload="$work/virtual_pad_preload.so"
cpu[pad]=
# shellcheck disable=SC2046 # pkg-config's words are meant to split
if cc -shared -fPIC -O2 -o "$pad_preload" "$repo/bench/virtual_pad_preload.c" \
  $(pkg-config --cflags --libs sdl2) -ldl >"$work/pad_build.log" 2>&1; then
  printf '#!/bin/sh\nLD_PRELOAD=%q exec %q "$@"\n' "$pad_preload" "$game" >"$work/game_with_pad"
  chmod +x "$work/game_with_pad"
  game_command="$work/game_with_pad"
  to_first_match
  if grep -q virtual_pad_preload "/proc/$game_pid/maps"; then
    shot match_pad
    cpu[pad]=$(cpu_median "$game_pid")
  fi
  stop_game "$game_pid"
  game_pid=
  game_command=
fi

declare -A reply_ms=() after_ms=()
for _ in $(seq "$repeats"); do
  for setting in 速 普 遅; do
    to_first_match
    set_wait "$setting"
    move_to_square 3 4
    w=$(probe watch 6 0.5 "$(square 3 4)" "$(square 4 4)" "$(square 5 3)")
    # The reply's first change, and the end of the player's own move (its last flip redrawn).
    reply_ms[$setting]+="$(sed -n 4p <<<"$w" | awk '{print $1}') "
    after_ms[$setting]+="$(sed -n 4p <<<"$w" | awk '{print $1}')-$(sed -n 3p <<<"$w" | awk '{print $2}') "
    stop_game "$game_pid"
    game_pid=
  done
done
load_end=$(load)

# --- the table ------------------------------------------------------------------------------
verdict() { awk -v v="$1" -v t="$2" 'BEGIN{print (v <= t) ? "met" : "MISSED"}'; }
row() { printf '%-52s %-30s %-14s %s\n' "$@"; }
field() { cut -d'|' -f"$2" <<<"$1"; }

row "figure" "measured" "target" "verdict"
row "----------------------------------------------------" "------------------------------" "--------------" "-------"
row "1. start to title window mapped (median, min-max)" \
  "$(field "$startup_map" 1) ms ($(field "$startup_map" 2)-$(field "$startup_map" 3))" "<= 100 ms" \
  "$(verdict "$(field "$startup_map" 1)" 100)"
row "   start to title first drawn (median, min-max)" \
  "$(field "$startup_paint" 1) ms ($(field "$startup_paint" 2)-$(field "$startup_paint" 3))" "" ""
for place in title story match after; do
  m=${mem[$place]}
  case $place in
    title) name="title (curtains open)" ;; story) name="story screen" ;;
    match) name="match 1, player to move" ;; after) name="match 1, after a reply" ;;
  esac
  row "2. memory, $name: VmRSS (VmHWM)" "$(field "$m" 1) MiB ($(field "$m" 2))" "<= 60 MiB" \
    "$(verdict "$(field "$m" 2)" 60)"
  row "   anonymous / file-backed" "$(field "$m" 3) / $(field "$m" 4) MiB" "" ""
done
for place in title story match; do
  c=${cpu[$place]}
  case $place in
    title) name="title (curtains open)" ;; story) name="story screen" ;;
    match) name="match 1, player to move" ;;
  esac
  row "3. processor, $name" \
    "$(field "$c" 1) % ($(field "$c" 5)-$(field "$c" 6), median of $samples)" "<= 0.5 %" \
    "$(verdict "$(field "$c" 1)" 0.5)"
  row "   median: run time / wake-ups / busiest threads" \
    "$(field "$c" 2) %, $(field "$c" 3)/s" "" "$(field "$c" 4)"
done
if [ -n "${cpu[pad]}" ]; then
  c=${cpu[pad]}
  row "3. processor, match 1 with a controller attached" \
    "$(field "$c" 1) % ($(field "$c" 5)-$(field "$c" 6), median of $samples)" "<= 0.5 %" \
    "$(verdict "$(field "$c" 1)" 0.5)"
  row "   median: run time / wake-ups / busiest threads" \
    "$(field "$c" 2) %, $(field "$c" 3)/s" "" "$(field "$c" 4)"
else
  row "3. processor, match 1 with a controller attached" "not measured (no cc or SDL headers)" "<= 0.5 %" ""
fi
a34=$(sed -n 2p <<<"$anim")
a44=$(sed -n 3p <<<"$anim")
a53=$(sed -n 4p <<<"$anim")
row "4. placing (3,4): click to first / last redraw" \
  "$(awk '{print $1" / "$2}' <<<"$a34") ms" "~240 (48x5 ms)" ""
row "   its flip of (4,4): first / last redraw" "$(awk '{print $1" / "$2}' <<<"$a44") ms" \
  "~480 (96x5 ms)" ""
row "   xdotool press latency (uncertainty of t=0)" "$(sed -n 1p <<<"$anim" | awk '{print $2}') ms" "" ""
row "   reply (5,3) visible, first wait 遅" "$(awk '{print $1}' <<<"$a53") ms" "~1650" ""
for setting in 速 普 遅; do
  case $setting in 速) wait=0 ;; 普) wait=100 ;; 遅) wait=1000 ;; esac
  # From the end of the player's move to the reply's first pixels: the wait, then 33 frames
  # of the reply's animation before its piece shows (≈165 ms).
  derived=$(for d in ${after_ms[$setting]}; do
    awk -v e="$d" 'BEGIN{n = split(e, p, "-"); if (n != 2 || p[1] == "" || p[2] == "") printf "? ";
      else printf "%.0f ", p[1] - p[2] - 165}'
  done)
  row "   wait $setting: click to reply visible (each run)" "${reply_ms[$setting]}ms" \
    "~$((650 + wait)) ms" ""
  row "     derived idle wait (each run)" "${derived}ms" "~$wait ms" ""
done
echo
echo "load average (1/5/15 min) after: start-up $load_start; idle figures $load_idle; pacing $load_end"
