#!/usr/bin/python3
"""Plays the game by keys while the Orca screen reader runs, and checks, in order, what Orca says:
the title's buttons and questions, the story's captions and pictures, the start of the first
match, both sides' moves with the counts, the hint, a square where the hero cannot play, the wait
and about windows, and the match played to its end. Orca's speech is off; its debug file holds
every "SPEECH OUTPUT" it would have spoken, and every message it shows on braille. What the game
announces (with Qt 6.8 and later) Orca presents as a message, spoken and shown on braille alike;
with speech off only the braille line of it is written. Started by orca_test.sh."""

import re
import subprocess
import sys
import time

# Orca 48 writes after a braille message how long it stays: "'words' (flashTime: 5000)".
SPOKEN = re.compile(r"(?:SPEECH OUTPUT: '(.*)'\s*\{|"
                    r"BRAILLE: Display message: '?(.*?)'?(?: \(flashTime: -?\d+\))?$)")
SQUARE = re.compile(r"[A-H][1-8]")


class Transcript:
    """What Orca has said so far, read from its debug file, and how far the checks have got."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.said = []
        self.pos = 0
        self.results = []

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            text = log.read()
        # Only whole lines: the rest is read again next time.
        cut = text.rfind("\n") + 1
        self.offset += len(text[:cut].encode("utf-8", errors="replace"))
        for line in text[:cut].splitlines():
            match = SPOKEN.search(line)
            if match:
                self.said.append(match.group(1) if match.group(1) is not None else match.group(2))

    def wait_for(self, what, timeout=20.0):
        """The first thing said after the checks so far that contains `what` (a string, or a
        function of the words); the checks go on after it."""
        test = what if callable(what) else (lambda words: what in words)
        end = time.monotonic() + timeout
        while True:
            self.read()
            for i in range(self.pos, len(self.said)):
                if test(self.said[i]):
                    self.pos = i + 1
                    return self.said[i]
            if time.monotonic() > end:
                return None
            time.sleep(0.1)

    def check(self, label, what, timeout=20.0):
        found = self.wait_for(what, timeout)
        self.results.append(found is not None)
        if found is not None:
            print("ok     " + label + ": " + found)
        else:
            print("FAILED " + label + "; said since: " + repr(self.said[self.pos:][-12:]))
            raise AssertionError(label)
        return found


def keys(*names, delay=120):
    subprocess.run(["xdotool", "key", "--delay", str(delay), *names], check=True)


def hold(name, seconds):
    subprocess.run(["xdotool", "keydown", name], check=True)
    time.sleep(seconds)
    subprocess.run(["xdotool", "keyup", name], check=True)


def title_and_story(t):
    t.check("the title window", "ぴかりん大冒険 タイトル", timeout=40)
    keys("Return")
    t.check("Return lights すたーと", lambda w: w.startswith("すたーと"))
    keys("Right")
    t.check("Right lights えんど", lambda w: w.startswith("えんど"))
    keys("Escape")
    t.check("the end question", "終了しますか")
    t.check("the end question's button", lambda w: w.startswith("はい"))
    keys("Escape")  # no
    keys("Left")
    t.check("Left lights すたーと again", lambda w: w.startswith("すたーと"))
    keys("Return")
    t.check("the second menu", "おはなし、たいせん")
    keys("Right")
    t.check("Right lights たいせん", lambda w: w.startswith("たいせん"))
    keys("Return")
    t.check("the versus message", "対戦モードは現在利用できません")
    t.check("the versus message's button", lambda w: w.startswith("OK"))
    keys("Return")
    keys("Left")
    t.check("Left lights おはなし", lambda w: w.startswith("おはなし"))
    keys("Return")
    t.check("the prologue's caption and picture", "ぷろろーぐ")

    captions = ["ここはすべてのカビをつかさどるカビ大王の居城",
                "ある日、カビ大王は世界征服をたくらみ",
                "一瞬にして世界はカビに埋め尽くした",
                "世界はカビ大王のものとなったと思われたそのとき",
                "一人の勇者が立ち上がった",
                "赤いマントに身を包んだその彼の名は・・・。夜明けの丘",
                "ぴかりん!!。マントをなびかせ",
                "彼は果敢にカビ大王に戦いを挑んだのだった"]
    for step, caption in enumerate(captions):
        time.sleep(0.6)
        keys("Return")
        t.check("story step %d" % step, caption)


def first_match(t):
    time.sleep(0.6)
    keys("Return")
    t.check("the match begins", "カビ隊長との対戦。ぴかりんの番。カーソルは D4 カビ隊長")
    keys("w")
    t.check("the wait window", "ウェイト設定")
    t.check("the wait window's current choice", lambda w: w.startswith("遅"))
    keys("Right")
    keys("Left")
    t.check("the choice the keys move to", lambda w: w.startswith("普"))
    keys("1")
    t.check("back on the board after the wait window", "カーソルは D4")

    keys("Right")
    t.check("the cursor's cell", "D4 カビ隊長")
    keys("Left")
    t.check("the cursor's cell after Left", "C4 空き")
    keys("Return")
    t.check("the hero's move and the counts", "ぴかりん C4、1枚。ぴかりん 4、カビ隊長 1")
    reply = t.check("the reply and the counts",
                    lambda w: re.search(r"カビ隊長 [A-H][1-8]、\d+枚。ぴかりん \d+、カビ隊長 \d+", w))
    # Said with the reply when it came while the reply was still being said.
    if "ぴかりんの番" not in reply:
        t.check("the hero's turn again", "ぴかりんの番")
    keys("Return")
    t.check("a square where the hero cannot play", "そこには打てません")
    hold("h", 1.5)
    t.check("the hint's squares", "打てる場所 ")

    keys("F1")
    t.check("the about window", "ヘルプ")
    t.check("the about window's first line", "ダウンロードしていただき")
    keys("Tab")
    # Orca names the kind after the name: "push button" (Orca 43) or "button", or "link".
    t.check("Tab walks the about window", lambda w: "button" in w or "link" in w)
    keys("Tab")
    t.check("Tab walks on", lambda w: "button" in w or "link" in w)
    keys("Escape")
    t.check("back on the board cell after the about window", "C4 ぴかりん")


def click_square(x, y):
    """Clicks square (x, y) of the board in the active window, as a sighted helper would: the
    keys have been tried above, and a long run of them only slows the reader down."""
    window = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                            check=True).stdout.strip()
    # The board picture starts a pixel inside the window; its squares are 46 pixels from 116.
    left, top = 1 + 116 + 46 * (x - 1) + 23, 1 + 116 + 46 * (y - 1) + 23
    subprocess.run(["xdotool", "mousemove", "--window", window, str(left), str(top)], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "click", "1"], check=True)


def rest_of_match(t):
    """Plays on, each time the first square the hint gives, until the match is over."""
    heard_pass = False
    for _ in range(40):
        mark = t.pos
        keys("h")
        hint = t.wait_for("打てる場所", timeout=20)
        if hint is None:
            break
        square = SQUARE.findall(hint)[0]
        click_square(ord(square[0]) - ord("A") + 1, int(square[1]))
        t.check("the hero plays %s" % square, "ぴかりん %s、" % square)
        end = t.wait_for(lambda w: "ぴかりんの番" in w or "ぴかりんの勝ち" in w or "引き分け" in w
                         or "ぴかりんの負け" in w, timeout=30)
        if any("ぱす" in w for w in t.said[mark:t.pos]):
            heard_pass = True
        if end is None or "ぴかりんの番" not in end:
            t.pos = mark
            break
    result = t.check("the result with the score",
                     lambda w: re.search(r"(ぴかりんの勝ち|引き分け|ぴかりんの負け)。ぴかりん \d+、カビ隊長 \d+", w))
    print("(a pass was %sheard in this match)" % ("" if heard_pass else "not "))
    if "負け" in result:
        t.check("the game-over window", "GAME OVER", timeout=30)
    else:
        # The caption comes with the result when the result is still being said.
        if "各地のカビ軍団を撃破したぴかりん！" not in result:
            t.check("the story going on after the match", "各地のカビ軍団を撃破したぴかりん！")
        t.check("the picture after the match", "倒したカビたちの上に立つぴかりん")


def main(log_path, game_pid):
    t = Transcript(log_path)
    started = time.monotonic()
    try:
        title_and_story(t)
        first_match(t)
        rest_of_match(t)
    except AssertionError:
        pass
    finally:
        subprocess.run(["kill", game_pid], check=False)
    passed = sum(t.results)
    failed = len(t.results) - passed
    print("Orca's transcript took %.0f s" % (time.monotonic() - started))
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
