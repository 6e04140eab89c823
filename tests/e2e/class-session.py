"""The AT-SPI side of class-session.sh: where the teacher's controls are, and the tally table
as a screen reader reads it.

    class-session.py centre NAME [text|button]  the screen centre "x y" of the showing control
                                         called NAME (a field to type in, with "text"; a button)
    class-session.py table            the tally table: its name, then a line a row, cells by tabs
"""
import sys
import time

import pyatspi


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "labirinti":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(check, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            app = game()
            if app is not None:
                for node in walk(app):
                    if check(node):
                        return node
        except Exception:  # the tree changes while the game builds a window
            pass
        time.sleep(0.1)
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


what = sys.argv[1]
if what == "centre":
    name = sys.argv[2]
    kind = sys.argv[3] if len(sys.argv) > 3 else ""
    roles = {"text": (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY), "button": (pyatspi.ROLE_PUSH_BUTTON,)}.get(kind)
    node = find(lambda n: n.name == name and showing(n) and n.getRole() != pyatspi.ROLE_FRAME
                and (roles is None or n.getRole() in roles))
    if node is None:
        print("none")
        sys.exit(1)
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x + box.width // 2, box.y + box.height // 2)
elif what == "table":
    node = find(lambda n: n.getRole() == pyatspi.ROLE_TABLE and showing(n))
    if node is None:
        print("no table")
        sys.exit(1)
    table = node.queryTable()
    print(node.name)
    print("\t".join(table.getColumnDescription(c) for c in range(table.nColumns)))
    for r in range(table.nRows):
        print("\t".join(table.getAccessibleAt(r, c).name for c in range(table.nColumns)))
