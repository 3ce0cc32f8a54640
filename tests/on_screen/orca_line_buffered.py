#!/usr/bin/python3
"""Starts Orca with its debug file written line by line, so a test reads what Orca said as soon as
it says it (Orca writes the file through Python's default 8 KiB buffer, which holds the last words
back until more follow). Usage: orca_line_buffered.py DEBUG_FILE [ORCA OPTIONS...]"""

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
sys.argv = ["orca", "--debug-file=" + debug_file] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
