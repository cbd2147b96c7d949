#!/usr/bin/python3
"""Plays a numbered deal by keys and checks what the accessibility bus carries.

Usage: atspi_play.py <floranty> <deal> <cards file> <moves "1-14 2-14 ...">
Everything about the game is read through AT-SPI (pyatspi); the keys go in with xdotool.
The expected names are worked out here from the dealt cards, with names of our own, so a
wrong name or a wrong Polish form in the game shows as a difference.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import x_keys
from dealt_cards import SETS, card_name, read_piles

game, deal, cards_file, moves_text = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
moves = [tuple(int(p) for p in m.split("-")) for m in moves_text.split()]
piles = read_piles(cards_file)
completed = [False] * 15


def pile_name(p):
    cards = piles[p - 1]
    if completed[p - 1]:
        return f"Stos {p}: komplet {SETS[cards[0][1]]}"
    if not cards:
        return f"Stos {p}: pusty"
    if len(cards) == 1:
        return f"Stos {p}: {card_name(cards[0])}"
    return f"Stos {p}: " + ", ".join(card_name(c) for c in cards) + " na wierzchu"


heard = []  # (kind, source name, text)


def listen(event):
    try:
        source = event.source.name
    except Exception:
        source = None
    if event.type.startswith("object:state-changed:showing"):
        # What the game says is a notification that appears, its sentence as its name.
        try:
            notification = event.source.getRoleName() == "notification"
        except Exception:
            notification = False
        if notification and event.detail1 == 1:
            heard.append(("said", None, source))
    elif event.type.startswith("focus") or (
            event.type.startswith("object:state-changed:focused") and event.detail1 == 1):
        heard.append(("focus", source, None))


def failed(message):
    print("FAIL: " + message, file=sys.stderr)
    for kind, source, text in heard[-40:]:
        print(f"  heard {kind}: {source!r} {text!r}", file=sys.stderr)
    finish(1)


app_process = subprocess.Popen([game, "--deal", deal])
status = {"code": 0}


def finish(code):
    status["code"] = code
    pyatspi.Registry.stop()
    return False


def find_table():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "FLORANTY":
            continue
        found = pyatspi.findDescendant(
            app, lambda o: o is not None and o.name == "Stół" and
            o.getRoleName() == "list", breadth_first=True)
        if found:
            return found
    return None


def keys(*names):
    x_keys.press(*names)


def frame_keys(p):
    # Piles 1-10 by their digit, 11-15 by the digit of the pile above and Down.
    return [str(p % 10)] if p <= 10 else [str((p - 5) % 10), "Down"]


def said_in_order(expected, start=0):
    """Index in `heard` after the last of `expected` said in this order, or the missing one."""
    i = start
    for text in expected:
        while i < len(heard) and not (heard[i][0] == "said" and heard[i][2] == text):
            i += 1
        if i == len(heard):
            return None, text
        i += 1
    return i, None


def until(done, seconds):
    """Drives the loop until `done()` holds, for at most `seconds`; returns whether it held."""
    deadline = time.time() + seconds
    while not done():
        if time.time() > deadline:
            return False
        yield 20
    return True


def steps():
    # 1. After the deal, the table is one object with the fifteen piles, named as dealt.
    # (A loaded machine may take long to start the game and put it on the bus.)
    deadline = time.time() + 90
    table = None
    while time.time() < deadline:
        table = find_table()
        if table is not None and table.childCount == 15:
            names = [table.getChildAtIndex(i).name for i in range(15)]
            if names == [pile_name(p) for p in range(1, 16)]:
                break
        yield 100
    else:
        got = [table.getChildAtIndex(i).name for i in range(table.childCount)] if table else None
        failed(f"the table's piles are not named as dealt: {got}")
        return
    pile5 = table.getChildAtIndex(4)
    if pile5.childCount != len(piles[4]) or \
            [pile5.getChildAtIndex(k).name for k in range(pile5.childCount)] != \
            [card_name(c) for c in piles[4]]:
        failed("the cards of pile 5 are not its children by name")
        return
    print("deal", deal, "heard as dealt:", pile_name(5), "|", pile_name(14))

    # 2. The frame's moves are focus events named as the piles.
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                             "^Pasjans - FLORANTY$"], capture_output=True, text=True,
                            check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    start = len(heard)
    keys("Down", "5", "Right", "Down", "3", "Up")
    expected_focus = [pile_name(p) for p in (1, 5, 1, 6, 3, 13)]

    def piles_focused():
        focus = [source for kind, source, _ in heard[start:] if kind == "focus"
                 and source and source.startswith("Stos")]
        return [n for k, n in enumerate(focus) if k == 0 or focus[k - 1] != n]

    # Waited for until as many piles were framed as keys pressed, then compared.
    yield from until(lambda: len(piles_focused()) >= len(expected_focus), 20)
    deduplicated = piles_focused()
    if deduplicated != expected_focus:
        failed(f"focus events {deduplicated}, expected {expected_focus}")
        return
    print("frame heard as focus:", " / ".join(n.split(":")[0] for n in deduplicated))

    # 3. The deal was said begun and finished, and the verdict once it was known.
    deadline = time.time() + 20
    while said_in_order([f"Rozdanie nr {deal}", "Karty rozdane", "Do wygrania"])[0] is None:
        if time.time() > deadline:
            failed("no 'Rozdanie nr N', 'Karty rozdane', 'Do wygrania' in order")
            return
        yield 20

    # 4. A refused drop (pile 2 is full), the hint, a move taken back and made again.
    start = len(heard)
    top1 = card_name(piles[0][-1])
    keys("1", "space", "2", "Return", "h")
    first_from, first_to = moves[0]
    moved = card_name(piles[first_from - 1][-1])
    expected = [f"W ręce {top1} ze stosu 1", f"Stos 2 nie przyjmie karty, {top1} wraca na stos 1"]
    deadline = time.time() + 30
    while not any(t and t.startswith("Podpowiedź: ") for k, _, t in heard[start:]):
        if time.time() > deadline:
            failed("no hint heard after H")
            return
        yield 20
    hint = next(t for k, _, t in heard[start:] if t and t.startswith("Podpowiedź: "))
    hinted_card, hinted_pile = hint[len("Podpowiedź: "):].split(" na stos ")
    if hinted_card not in [card_name(p[-1]) for p in piles if p] or \
            not 1 <= int(hinted_pile) <= 15:
        failed(f"the hint names no top card and pile: {hint!r}")
        return
    # Each step once the one before it was heard through.
    for step, then in (
            ([*frame_keys(first_from), "space", *frame_keys(first_to), "Return"],
             [f"W ręce {moved} ze stosu {first_from}", f"{moved} na stos {first_to}"]),
            (["ctrl+z"], [f"Cofnięto ruch 1: {moved} wraca na stos {first_from}"]),
            (["ctrl+shift+z"], [f"Powtórzono ruch 1: {moved} na stos {first_to}"])):
        keys(*step)
        expected += then
        if not (yield from until(lambda: said_in_order(expected, start)[0] is not None, 20)):
            failed(f"not heard in order: {said_in_order(expected, start)[1]!r}")
            return
    print("heard:", " | ".join(expected + [hint]))

    # 5. The rest of the deal by keys: every take, move, completed set and the win, in order.
    start = len(heard)
    expected = []
    piles[first_to - 1].append(piles[first_from - 1].pop())
    sets = 0
    for source, target in moves[1:]:
        card = piles[source - 1].pop()
        piles[target - 1].append(card)
        text = f"{card_name(card)} na stos {target}"
        on = piles[target - 1]
        if len(on) == 4 and all(c[1] == card[1] for c in on):
            completed[target - 1] = True
            sets += 1
            text += f", komplet {SETS[card[1]]}"
        if sets == 13:
            text += ". Wygrana!"
        expected += [f"W ręce {card_name(card)} ze stosu {source}", text]
        keys(*frame_keys(source), "space", *frame_keys(target), "Return")
        # The next move once this one was heard, as a player listening would make it.
        if not (yield from until(lambda: said_in_order(expected, start)[0] is not None, 60)):
            failed(f"not heard in order: {said_in_order(expected, start)[1]!r}")
            return
    print(f"heard all {len(moves)} moves, 13 sets and the win in order; last: {expected[-1]!r}")

    # 6. The reading keys: I says where the game stands, T the whole table.
    start = len(heard)
    standing = f"Ruch {len(moves)}. "

    def said():
        return [text for kind, _, text in heard[start:] if kind == "said"]

    keys("i")
    if not (yield from until(lambda: any(t.startswith(standing) and
                                         t.endswith(f"Rozdanie nr {deal}.") for t in said()),
                             20)):
        failed(f"key I said {said()}, expected '{standing}... Rozdanie nr {deal}.'")
        return
    keys("t")
    if not (yield from until(lambda: any(t.startswith("Stół. 1: ") and t.count("komplet") == 13
                                         for t in said()), 20)):
        failed(f"key T said {said()}, expected the table with thirteen sets")
        return
    print("keys I and T:", " | ".join(said()))
    finish(0)


plan = steps()


def tick():
    try:
        delay = next(plan)
    except StopIteration:
        return False
    GLib.timeout_add(delay, tick)
    return False


# Changes of name are not checked, but heard as a reader hears them: each one drops the name
# the bus's client library keeps, so that the next read gets the new one.
pyatspi.Registry.registerEventListener(
    listen, "focus:", "object:state-changed:focused", "object:state-changed:showing",
    "object:property-change:accessible-name")
GLib.timeout_add(50, tick)
GLib.timeout_add_seconds(300, lambda: failed("the test took too long") or False)
try:
    pyatspi.Registry.start()
except KeyboardInterrupt:
    pass
app_process.terminate()
try:
    app_process.wait(5)
except subprocess.TimeoutExpired:
    app_process.kill()
sys.exit(status["code"])
