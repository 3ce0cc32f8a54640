#!/usr/bin/python3
"""Reads the running game through AT-SPI, as the Orca screen reader does, while keys drive it:
the title's buttons, the story caption after a key press, what is and is not showing, and the
board's cells around the keyboard cursor. (What Orca itself says is orca_test.py's part.)
Started by screen_reader_test.sh on a private X server with its own accessibility bus."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CONTEXT = GLib.MainContext.default()
results = []


def pump(seconds=0.0):
    """Lets AT-SPI deliver what is pending, for at least `seconds`."""
    end = time.monotonic() + seconds
    while True:
        while CONTEXT.pending():
            CONTEXT.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            found = probe()
        except Exception:  # an object went away while we looked: look again
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def walk(node, depth=0):
    if node is None or depth > 8:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "pikarin":
            return app
    return None


def frame_named(name):
    app = game()
    if app is None:
        return None
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == name and window.getState().contains(
                pyatspi.STATE_SHOWING):
            return window
    return None


def find(root, role, name=None):
    # Roles are compared as values: their names differ between AT-SPI versions ("push button"
    # in Debian 12, "button" in Debian 13).
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def key(*keys):
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "pikarin"],
                             capture_output=True, text=True).stdout.split()
    if windows:
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1]], check=False)
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)
    pump(0.3)


def check(label, condition, detail=""):
    results.append(bool(condition))
    print(("ok     " if condition else "FAILED ") + label + ("" if condition else ": " + detail))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def main(game_path, log_path):
    pump(0.5)
    subprocess.run(["xdotool", "mousemove", "1020", "760"], check=False)
    with open(log_path, "w") as log:
        running = subprocess.Popen([game_path], stdout=log, stderr=subprocess.STDOUT)
    try:
        try:
            result = read_the_game()
        except AssertionError as error:
            print("FAILED " + str(error))
            print("%d passed, %d failed" % (sum(results), len(results) - sum(results) + 1))
            result = 1
        if result != 0:
            # Before it is stopped: a game gone explains a window never shown.
            print("--- the game (pid %d): %s" % (running.pid, state_of(running)))
        return result
    finally:
        running.terminate()
        running.wait(timeout=10)


def state_of(process):
    if process.poll() is None:
        return "running"
    if process.returncode < 0:
        return "ended, killed by signal %d" % -process.returncode
    return "ended, exit status %d" % process.returncode


def read_the_game():
    title = wait_for("the title window", lambda: frame_named("ぴかりん大冒険 タイトル"))
    check("the title window is a frame", title.getRole() == pyatspi.ROLE_FRAME, title.getRoleName())
    buttons = sorted(node.name for node in walk(title)
                     if node.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    check("the title's buttons are named", buttons == sorted(["すたーと", "えんど", "終了"]),
          repr(buttons))

    key("Return")  # lights すたーと
    key("Return")  # the second menu
    wait_for("the story menu", lambda: find(title, pyatspi.ROLE_PUSH_BUTTON, "おはなし"))
    check("the second menu reads おはなし and たいせん",
          find(title, pyatspi.ROLE_PUSH_BUTTON, "たいせん") is not None)
    key("Return", "Return")  # lights おはなし, then chooses it

    main_window = wait_for("the main window", lambda: frame_named("ぴかりん大冒険"))
    caption = wait_for("the prologue caption",
                       lambda: find(main_window, pyatspi.ROLE_LABEL, "ぷろろーぐ"))
    key("Return")
    first = "ここはすべてのカビをつかさどるカビ大王の居城・・・"
    wait_for("the first caption", lambda: caption.name == first)
    check("Return reads on: the caption changes", caption.name == first, caption.name)
    board = find(main_window, pyatspi.ROLE_TABLE, "盤面")
    check("the board under the story screen is not showing", board is not None and not showing(board))
    turn_line = find(main_window, pyatspi.ROLE_LABEL, "ぴかりん思考中・・・")
    check("the turn line under the story screen is not showing",
          turn_line is not None and not showing(turn_line))
    check("the caption is showing", showing(caption))

    for _ in range(8):  # steps 1 to 8: the eighth sets up the first match
        key("Return")
    board = wait_for("the board", lambda: (lambda b: b if b and showing(b) else None)(
        find(main_window, pyatspi.ROLE_TABLE, "盤面")))
    pump(2.5)  # the fight picture
    passing = find(main_window, pyatspi.ROLE_IMAGE, "ぱす")
    check("the pass notice is not showing between passes", passing is not None and not showing(passing))
    cells = [board.getChildAtIndex(i) for i in range(board.childCount)]
    cells = [cell for cell in cells if cell is not None and cell.getRole() == pyatspi.ROLE_TABLE_CELL]
    check("the board is a table of 64 cells", len(cells) == 64, str(len(cells)))
    table = board.queryTable()
    check("cell D4 names its square and piece", table.getAccessibleAt(3, 3).name == "D4 カビ隊長",
          table.getAccessibleAt(3, 3).name)
    check("cell E4 names its square and piece", table.getAccessibleAt(3, 4).name == "E4 ぴかりん",
          table.getAccessibleAt(3, 4).name)

    def focused_cell():
        for i in range(board.childCount):
            cell = board.getChildAtIndex(i)
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                return cell
        return None

    key("Right")  # shows the cursor on the centre square
    cell = wait_for("the cursor's cell", focused_cell)
    check("the first arrow focuses D4", cell.name == "D4 カビ隊長", cell.name)
    key("Left")
    cell = wait_for("the cursor's new cell", lambda: (focused_cell() or cell).name == "C4 空き")
    check("Left moves the focus to C4", focused_cell().name == "C4 空き", focused_cell().name)

    key("Return")  # plays C4
    wait_for("the hero's move on the board", lambda: table.getAccessibleAt(3, 2).name == "C4 ぴかりん")
    def counts():
        return sorted(node.name for node in walk(main_window)
                      if node.getRole() == pyatspi.ROLE_LABEL and node.description.endswith("石の数"))
    wait_for("the reply's counts", lambda: counts() == ["3", "3"])
    check("the piece counts read as text", counts() == ["3", "3"], repr(counts()))

    passed = sum(results)
    print("%d passed, %d failed" % (passed, len(results) - passed))
    return 0 if passed == len(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
