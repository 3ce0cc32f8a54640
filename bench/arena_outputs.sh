#!/usr/bin/env bash
# Prints everything the rules and the four opponents decide, through `arena`: three seeded match
# runs and `arena eval` for both colours on 400 seeded random positions. A change to the engine
# that must not change the game is checked by diffing this output before and after it:
#
#   bench/arena_outputs.sh build/default/bin/arena > before.txt   (on the old commit)
#   bench/arena_outputs.sh build/default/bin/arena > after.txt
#   cmp before.txt after.txt
set -euo pipefail

arena=${1:?usage: bench/arena_outputs.sh PATH_TO_ARENA}

echo "== arena match --openings 50"
"$arena" match --openings 50
echo "== arena match --openings 5 --players 4,random,2 --seed 7 --plies 12"
"$arena" match --openings 5 --players 4,random,2 --seed 7 --plies 12
echo "== arena match --openings 400 --plies 20 --seed 3"
"$arena" match --openings 400 --plies 20 --seed 3

# Random positions: every square empty or either colour, with a density drawn per position so
# that sparse, crowded and lopsided boards all occur. A fixed linear congruential generator keeps
# the positions the same on every machine and shell.
seed=20261213
draw() {  # sets r to the next number, 0..32767
  seed=$(((seed * 1103515245 + 12345) % 2147483648))
  r=$((seed / 65536))
}
for ((p = 1; p <= 400; p++)); do
  draw
  empty=$((r % 90 + 5))
  draw
  one=$((r % 100))
  position=""
  for ((row = 1; row <= 8; row++)); do
    line=""
    for ((column = 1; column <= 8; column++)); do
      draw
      if ((r % 100 < empty)); then
        line+="."
      elif draw && ((r % 100 < one)); then
        line+="1"
      else
        line+="2"
      fi
    done
    position+="$line"$'\n'
  done
  for colour in 1 2; do
    echo "== position $p colour $colour"
    printf '%s' "$position" | "$arena" eval --colour "$colour"
  done
done
