#!/usr/bin/python3
"""Plays a numbered deal to the win by keys while Orca listens, and checks what it said.

Usage: orca_play.py <floranty> <deal> <cards file> <moves "1-14 2-14 ..."> <spoken file>

The spoken file gets one line for each text Orca handed to speech. After each key the
test waits, generously, for what that key should make Orca say; the sentences are worked
out here from the dealt cards, with names of our own. A card is held only between a take
and the drop, put back or refusal that ends it: "W ręce" must be said once for each take,
and never else.
"""
import re
import subprocess
import sys
import time

import x_keys
from dealt_cards import SETS, card_name, read_piles

WAIT = 90  # seconds for one thing to be said, on a busy machine

game, deal, cards_file, moves_text, spoken_file = sys.argv[1:6]
moves = [tuple(int(p) for p in m.split("-")) for m in moves_text.split()]
piles = read_piles(cards_file)
takes = 0  # cards taken so far, each to be said once as "W ręce ..."


def normal(text):
    return re.sub(r"\s+", " ", text).strip()


def spoken():
    with open(spoken_file, encoding="utf-8", errors="replace") as f:
        return [normal(line) for line in f]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    stop_game()
    sys.exit(1)


def said_at(wanted, lines, start):
    """The index of the line where `wanted` ends, said from line `start` on, or None. Speech
    hands a text on sentence by sentence, a line each: the lines are read as one."""
    joined, ends = "", []
    for k in range(start, len(lines)):
        if lines[k]:
            joined += lines[k] + " "
            ends.append((len(joined), k))
    at = joined.find(wanted)
    if at < 0:
        return None
    return next(k for end, k in ends if end >= at + len(wanted))


def wait_for(text, start, seconds=WAIT):
    """The index of the line from `start` on where `text` was said, waiting for it."""
    wanted = normal(text)
    deadline = time.time() + seconds
    while True:
        found = said_at(wanted, spoken(), start)
        if found is not None:
            return found
        if time.time() > deadline:
            fail(f"Orca did not say {text!r} (from line {start + 1} of what it said)")
        time.sleep(0.05)


def keys(*names):
    x_keys.press(*names)


def frame_keys(p):
    # Piles 1-10 by their digit, 11-15 by the digit of the pile above and Down.
    return [str(p % 10)] if p <= 10 else [str((p - 5) % 10), "Down"]


def press(*names, then):
    """Presses the keys and waits for each of the texts `then` to be said after them, in
    order; returns the line after the last."""
    start = len(spoken())
    keys(*names)
    for text in then:
        start = wait_for(text, start) + 1
    return start


def take(pile):
    global takes
    takes += 1
    card = card_name(piles[pile - 1][-1])
    press(*frame_keys(pile), "space", then=[f"W ręce {card} ze stosu {pile}"])
    return card


sets = 0


def move(source, target):
    """Takes the top card of `source` and drops it on `target`; returns what should be
    said, once it was."""
    global sets
    card = piles[source - 1][-1]
    take(source)
    piles[target - 1].append(piles[source - 1].pop())
    text = f"{card_name(card)} na stos {target}"
    on = piles[target - 1]
    if len(on) == 4 and all(c[1] == card[1] for c in on):
        sets += 1
        text += f", komplet {SETS[card[1]]}"
    if sets == 13:
        text += ". Wygrana!"
    then = [text]
    if sets == 13:  # the record's word on the game comes after the win
        then.append(" ruchów")
    press(*frame_keys(target), "Return", then=then)
    return text


log = open("game.out", "w")
app = subprocess.Popen([game, "--deal", deal], stdout=log, stderr=subprocess.STDOUT)


def stop_game():
    app.terminate()
    try:
        app.wait(10)
    except subprocess.TimeoutExpired:
        app.kill()


def game_window():
    deadline = time.time() + WAIT
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                "^Pasjans - FLORANTY$"], capture_output=True, text=True)
        if found.stdout.split():
            return found.stdout.split()[0]
        if app.poll() is not None:
            fail(f"the game ended with status {app.returncode}")
        time.sleep(0.1)
    fail("the game's window did not show")


# 1. The window shows and gets the focus: the player is told what to do; the deal is said
#    begun and finished, and the verdict once it is known.
window = game_window()
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
wait_for("Stół: strzałki wybierają stos", 0)
begun = wait_for(f"Rozdanie nr {deal}", 0)
finished = wait_for("Karty rozdane", begun + 1)
wait_for("Do wygrania", finished + 1)
print("heard the first contact, the deal and the verdict")

# 2. A take, a refused drop (pile 2 is full), a put back (Esc), the hint (H).
top1 = card_name(piles[0][-1])
take(1)
press("2", "Return", then=[f"Stos 2 nie przyjmie karty, {top1} wraca na stos 1"])
take(1)
press("Escape", then=[f"{top1} wraca na stos 1"])
first_from, first_to = moves[0]
after_hint = press("h", then=["Podpowiedź: "])
hint = spoken()[after_hint - 1]
print("heard a take, a refusal, a put back and", repr(hint))

# 3. The first move, taken back and made again; then T and I.
card = card_name(piles[first_from - 1][-1])
move(first_from, first_to)
press("ctrl+z", then=[f"Cofnięto ruch 1: {card} wraca na stos {first_from}"])
press("ctrl+shift+z", then=[f"Powtórzono ruch 1: {card} na stos {first_to}"])
press("t", then=["Stół. 1: "])
press("i", then=[f"Ruch 1. Do wygrania. Rozdanie nr {deal}."])
print("heard a move, its undo and redo, T and I")

# 4. The rest of the deal: every take and drop, each completed set and the win.
said = [move(source, target) for source, target in moves[1:]]
completed = [text for text in said if "komplet" in text]
if not completed or not said[-1].endswith("Wygrana!"):
    fail(f"expected sets and the win among {said}")
print(f"heard all {len(moves)} moves, {len(completed)} sets among them, the win: "
      f"{said[-1]!r}, and the record's word after it")

# 5. A new deal (F2) is said begun and finished.
press("F2", then=["Rozdanie nr ", "Karty rozdane"])
print("heard a new deal")

# 6. "W ręce" was said once for each take, and never else: no stale word was read out.
held = " ".join(spoken()).count("W ręce")
if held != takes:
    fail(f"'W ręce' said {held} times for {takes} takes")
print(f"'W ręce' said exactly once for each of the {takes} takes")
stop_game()
