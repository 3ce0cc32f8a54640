#!/usr/bin/python3
"""Plays the game by keys while the Orca screen reader runs, and checks, in order, what Orca says:
the title's buttons and questions (a quit question asked from the keys starts on いいえ, so Esc
then Return ends nothing), the story's captions and pictures, the start of the first match, the
cursor's square on every arrow, the board and the standing on request, both sides' moves with
the squares they turn and the counts, the opponent thinking, the hint (held, heard whole), a
square where the hero cannot play, the wait and about windows, and the match played to its end
by keys, the last move never called unplayable. Orca's speech is off; its debug file holds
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


class Keys:
    """The key presses Orca handled, read from its debug file as the transcript is."""

    def __init__(self, path):
        self.path = path

    def count(self, name):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return sum(1 for line in log
                       if line.startswith("vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '%s'" % name))


def verdict(t, label, passed):
    """A check made here rather than on one utterance."""
    t.results.append(passed)
    print(("ok     " if passed else "FAILED ") + label)
    if not passed:
        raise AssertionError(label)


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
    t.check("the end question asked by Esc starts on いいえ", lambda w: w.startswith("いいえ"))
    time.sleep(0.6)
    keys("Return")  # as a player about to choose a menu item would
    t.check("Return answered いいえ: the title again", "ぴかりん大冒険 タイトル")
    still_running("Esc then Return on the title")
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


GAME_PID = None
TRANSCRIPT = None


def still_running(label):
    """The game's process is there (a question answered wrongly would have ended it)."""
    alive = subprocess.run(["kill", "-0", GAME_PID], check=False).returncode == 0
    verdict(TRANSCRIPT, label + ": the game is still running", alive)


def first_match(t, k):
    time.sleep(0.6)
    keys("Return")
    t.check("the match begins", "カビ隊長との対戦。ぴかりんの番。カーソルは D4 カビ隊長")
    keys("w")
    t.check("the wait window", "ウェイト設定")
    t.check("the wait window's current choice", lambda w: w.startswith("遅"))
    keys("Right")
    keys("Left")
    t.check("the choice the keys move to", lambda w: w.startswith("普"))
    keys("3")
    t.check("the choice said as the wait window closes, then the cursor",
            "ウェイト 遅。カーソルは D4 カビ隊長")

    keys("Right")
    t.check("the first arrow says the cursor's square first", lambda w: w.startswith("D4 カビ隊長"))
    keys("Home")
    t.check("Home: the top-left square", lambda w: w.startswith("A1 空き"))
    keys("Left")
    t.check("against the edge the square again", lambda w: w.startswith("A1 空き、端"))
    keys("Right", "Right", "Down", "Down", "Down")
    t.check("the cursor's square after the arrows", lambda w: w.startswith("C4 空き"))
    keys("b")
    t.check("the board, row by row",
            "1行目から3行目 空き。4行目 A から C 空き、D カビ隊長、E ぴかりん、F から H 空き")
    keys("s")
    t.check("the standing", "ぴかりん 2、カビ隊長 2。ぴかりんの番")
    keys("Return", "Right")
    move = t.check("the hero's move, the squares it turns and the counts",
                   "ぴかりん C4、D4 を返す。ぴかりん 4、カビ隊長 1")
    # Said with the move when it came while the move was still to be said.
    if "カビ隊長 思考中" not in move:
        t.check("an arrow while the opponent thinks", "カビ隊長 思考中")
    reply = t.check("the reply, what it turns and the counts",
                    lambda w: re.search(r"カビ隊長 [A-H][1-8]、[A-H][1-8].* を返す。ぴかりん \d+、カビ隊長 \d+", w))
    # Said with the reply when it came while the reply was still being said.
    if "ぴかりんの番" not in reply:
        t.check("the hero's turn again", "ぴかりんの番")
    keys("s")
    t.check("the standing with the last moves", lambda w: "最後の手 ぴかりん C4、カビ隊長 " in w)

    keys("Escape")
    t.check("the quit question", "終了しますか")
    t.check("the quit question asked by Esc starts on いいえ", lambda w: w.startswith("いいえ"))
    time.sleep(0.6)
    keys("Return")  # as a player about to play a square would
    t.check("Return answered いいえ: back on the cursor's square", "カーソルは C4 ぴかりん")
    still_running("Esc then Return in a match")

    keys("Return")
    t.check("a square where the hero cannot play", "そこには打てません")
    presses = k.count("h")
    hold("h", 1.5)
    t.check("the hint's squares", "打てる場所 ")
    held = k.count("h") - presses
    if held <= 1:
        # The game keeps the key from Orca (only the words it says of the hint reach it): a press
        # that did reach Orca would be echoed and cut the list off.
        verdict(t, "a held H never reached Orca, so nothing cut the list off", True)
    else:
        # Orca 48 reads the keys from the X server itself and cut the list off at every repeat:
        # the game says it whole once the key is let go.
        t.check("a held H (%d presses reached Orca): the squares again once it is let go" % held,
                lambda w: w.startswith("打てる場所 "))

    keys("F1")
    t.check("the about window, by its own name", lambda w: "ヘルプ" in w and "Home" not in w)
    t.check("the about window's first line", "ダウンロードしていただき")
    lines = []
    for _ in range(9):
        keys("Tab")
        # Orca names the kind after the name: "push button" (Orca 43) or "button", or "link".
        lines.append(t.check("Tab walks the about window", lambda w: "button" in w or "link" in w))
    print("       the about window's lines: " + " | ".join(lines))
    markup = [w for w in lines if "<" in w or "file:" in w or "mailto:" in w]
    verdict(t, "the lines read as their words: %r" % markup, not markup)
    keys("Escape")
    t.check("back on the cursor's square after the about window", "カーソルは C4 ぴかりん")
    # The rest of the match at once.
    keys("w")
    t.check("the wait window again", lambda w: w.startswith("遅"))
    keys("1")
    t.check("the fast wait", "ウェイト 速")


def rest_of_match(t, cursor):
    """Plays on by keys, as a blind player does: each time the first square the hint gives, the
    cursor walked there with the arrows and the square played with Return, until the match is
    over. The last move ends the match and must not be called unplayable."""
    heard_pass = False
    for _ in range(40):
        mark = t.pos
        keys("h")
        hint = t.wait_for("打てる場所", timeout=20)
        if hint is None:
            break
        square = SQUARE.findall(hint)[0]
        x, y = ord(square[0]) - ord("A") + 1, int(square[1])
        walk = (["Right"] * (x - cursor[0]) + ["Left"] * (cursor[0] - x) +
                ["Down"] * (y - cursor[1]) + ["Up"] * (cursor[1] - y))
        if walk:
            keys(*walk, delay=60)
            t.check("the cursor walked to %s" % square, lambda w, s=square: w.startswith(s + " 空き"))
        cursor = (x, y)
        played_at = t.pos
        keys("Return")
        t.check("the hero plays %s" % square, "ぴかりん %s、" % square)
        end = t.wait_for(lambda w: "ぴかりんの番" in w or "ぴかりんの勝ち" in w or "引き分け" in w
                         or "ぴかりんの負け" in w, timeout=30)
        if any("ぱす" in w for w in t.said[mark:t.pos]):
            heard_pass = True
        if end is None or "ぴかりんの番" not in end:
            t.pos = played_at
            break
    result = t.check("the result with the score",
                     lambda w: re.search(r"(ぴかりんの勝ち|引き分け|ぴかりんの負け)。ぴかりん \d+、カビ隊長 \d+", w))
    print("(a pass was %sheard in this match)" % ("" if heard_pass else "not "))
    if "負け" in result:
        t.check("the game-over window", "GAME OVER", timeout=30)
    else:
        # The caption comes with the result when the result is still being said.
        if "各地のカビ軍団を撃破したぴかりん！" not in result:
            result = t.check("the story going on after the match", "各地のカビ軍団を撃破したぴかりん！")
        verdict(t, "the new picture said with the caption",
                "各地のカビ軍団を撃破したぴかりん！。倒したカビたちの上に立つぴかりん" in result)
        time.sleep(3)
        t.read()
        unplayable = [w for w in t.said[played_at:] if "そこには打てません" in w]
        verdict(t, "the move that ended the match was not called unplayable: %r" % unplayable,
                not unplayable)


def main(log_path, game_pid):
    global GAME_PID, TRANSCRIPT
    GAME_PID = game_pid
    t = Transcript(log_path)
    TRANSCRIPT = t
    k = Keys(log_path)
    started = time.monotonic()
    try:
        title_and_story(t)
        first_match(t, k)
        rest_of_match(t, (3, 4))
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
