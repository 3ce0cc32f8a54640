#!/usr/bin/python3
"""How long Orca took from a key to the first words it said about it, read from an Orca debug
file (the Orca test keeps one with PIKARIN_KEEP_ORCA_LOG=FILE). For every key press Orca handled,
the first words after it that are not the key's own echo, up to the next key press; the presses
are grouped by what they did (an arrow on the board, Return on a square, Return on a caption, the
hint key...), and each group's median and worst time is printed, then every press.
Usage: bench/orca_latency.py ORCA_DEBUG_FILE"""

import re
import statistics
import sys

STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
KEY = re.compile(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '([^']*)'")
# Orca 48 writes what the game announces as braille messages (its speech is off in the test).
SAID = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{|BRAILLE: Display message: '?(.*?)'?(?: \(flashTime: -?\d+\))?$")
SQUARE_MOVE = re.compile(r"^ぴかりん [A-H][1-8]、")
CURSOR = re.compile(r"^[A-H][1-8] ")


def seconds(match):
    return int(match.group(1)) * 3600 + int(match.group(2)) * 60 + float(match.group(3))


def presses(lines):
    """(key, time of the press, [(time, words)...] said before the next press)."""
    found = []
    now = None
    for line in lines:
        stamp = STAMP.match(line)
        if stamp:
            now = seconds(stamp)
        key = KEY.match(line)
        if key:
            found.append([key.group(1), None, []])
            continue
        if found and found[-1][1] is None and now is not None and stamp:
            found[-1][1] = now
        said = SAID.search(line)
        if said and found and now is not None:
            words = said.group(1) if said.group(1) is not None else said.group(2)
            found[-1][2].append((now, words))
    return found


def echo_of(key, words):
    return words.strip().lower() in (key.lower(), key.lower() + " ") or words.strip() == ""


def kind(key, words):
    if key in ("Up", "Down", "Left", "Right", "Home"):
        return "arrow on the board" if CURSOR.match(words) or "思考中" in words else "arrow elsewhere"
    if key == "Return":
        if SQUARE_MOVE.match(words):
            return "Return on a square"
        if "思考中" in words:
            return "Return while the opponent thinks"
        return "Return elsewhere (menus, captions)"
    if key == "h":
        return "H (the hint)"
    return "key " + key


def main(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        lines = log.read().splitlines()
    groups = {}
    rows = []
    for key, at, said in presses(lines):
        if at is None:
            continue
        first = next(((t, w) for t, w in said if not echo_of(key, w)), None)
        if first is None:
            continue
        delay = (first[0] - at) * 1000
        group = kind(key, first[1])
        groups.setdefault(group, []).append(delay)
        rows.append((key, delay, first[1]))
    print("%-38s %5s %9s %9s" % ("what", "count", "median ms", "worst ms"))
    for group, delays in sorted(groups.items()):
        print("%-38s %5d %9.0f %9.0f" % (group, len(delays), statistics.median(delays), max(delays)))
    print()
    for key, delay, words in rows:
        print("%-8s %7.0f ms  %s" % (key, delay, words[:90]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
