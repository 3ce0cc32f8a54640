#!/usr/bin/python3
"""Starts Orca for a test, beside any other Orca on the machine, with its debug file written line
by line. Usage: run_orca.py DEBUG_FILE [ORCA OPTIONS...]

- Line by line: Orca writes the file through Python's default 8 KiB buffer, which holds the last
  words back until more follow; a test reads what Orca said as soon as it says it.
- Beside other Orcas: Orca looks for other Orcas of the same user by process name, machine-wide,
  and refuses to start beside one, or with --replace kills them (SIGKILL). Tests run side by side
  (two checkouts, or one in a Debian root on the same machine), each with its own session and
  accessibility bus, so each test's Orca keeps to itself: it neither looks for others nor takes
  the name they look for."""

import builtins
import runpy
import sys

debug_file = sys.argv[1]
real_open = builtins.open


def open_debug_file_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_debug_file_line_buffered
# Loaded under another name, the launcher defines its functions without running; main() looks up
# the two below among its module's names when it runs.
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"].__globals__
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: False
sys.argv = ["orca", "--debug-file=" + debug_file] + sys.argv[2:]
sys.exit(launcher["main"]())
