"""The AT-SPI client of maze-editor-assistive.sh: the maze editor as a screen reader meets it.

    maze-editor-assistive.py

The editor's grid is found by its name and focused; real X keys (xdotool) move its cursor and put
walls; what the grid's description and the status say is read back through AT-SPI each time.
"""
import subprocess
import sys
import time

import pyatspi


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def within(seconds, check):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = check()
            if found:
                return found
        except Exception:  # the tree changes under the client as the page is built
            pass
        time.sleep(0.05)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def page():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            if frame is not None and frame.name == "cornerpage":
                return frame
    return None


def named(root, test):
    for n in walk(root):
        if n.name and test(n.name):
            return n
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


top = within(20, page)
if not top:
    fail("the page is not on the accessibility bus")
board = within(10, lambda: named(top, lambda n: n == "Griglia del labirinto"))
if not board:
    fail("no grid named 'Griglia del labirinto'")
status = within(5, lambda: named(top, lambda n: n.startswith("Si esce con")))
if not status or status.name != "Si esce con 1 rotazione.":
    fail(f"the status reads {status.name if status else None!r}, not 'Si esce con 1 rotazione.'")
board.queryComponent().grabFocus()
if not within(5, lambda: board.getState().contains(pyatspi.STATE_FOCUSED)):
    fail("the grid took no focus")


def described(words):
    if not within(5, lambda: board.description == words):
        fail(f"the grid's cursor reads {board.description!r}, not {words!r}")
    print(f"cursor: {words}")


described("fra la riga 11 e la riga 12, colonna 9: libero")
keys("Right", "space")
described("fra la riga 11 e la riga 12, colonna 10: muro")
# Turned, to the vertical line 2, down to row 15: then a wall down to the bottom, which makes the
# turtle come into the exit from above, with a second turn.
keys("r", *["Left"] * 8, *["Down"] * 5)
described("fra la colonna 2 e la colonna 3, riga 16: libero")
keys("space", *["Down", "space"] * 7)
described("fra la colonna 2 e la colonna 3, riga 23: muro")
if not within(5, lambda: status.name == "Si esce con 2 rotazioni."):
    fail(f"the status reads {status.name!r}, not 'Si esce con 2 rotazioni.'")
print("status: " + status.name)
# Undo takes out one wall at a time: the last one first, then the other seven.
keys("ctrl+z")
described("fra la colonna 2 e la colonna 3, riga 23: libero")
keys(*["ctrl+z"] * 7)
if not within(5, lambda: status.name == "Si esce con 1 rotazione."):
    fail(f"after undoing every wall of the line the status reads {status.name!r}")
print("status after undo: " + status.name)
print("PASS: the grid's cursor and the fewest turns read through AT-SPI, by keys alone")
