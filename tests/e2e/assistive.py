"""The AT-SPI client of assistive.sh: what a screen reader finds in the running game and does.

    assistive.py SETTINGS_FILE SCREEN_WIDTH SCREEN_HEIGHT
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

settings, screen_w, screen_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
title = "Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"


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
        except Exception:  # the tree changes under the client while the game rebuilds it
            pass
        time.sleep(0.05)
    return None


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "labirinti":
            return app
    return None


def frame(app):
    for i in range(app.childCount):
        f = app.getChildAtIndex(i)
        if f is not None and f.name == title and f.getState().contains(pyatspi.STATE_SHOWING):
            return f
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def named(root, name, role=None):
    for n in walk(root):
        if n.name == name and (role is None or n.getRole() == role):
            return n
    return None


def do(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail(f"{node.name!r} offers {names}, not {action!r}")
    return actions.doAction(names.index(action))


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def saved(key):
    try:
        with open(settings, encoding="utf-8") as f:
            return dict(line.strip().split("=", 1) for line in f if "=" in line).get(key)
    except OSError:
        return None


app = within(20, game)
if not app:
    fail("the game is not on the accessibility bus")
top = within(10, lambda: frame(app))
if not top:
    fail(f"no frame {title!r}")
if top.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the window is a {top.getRoleName()}, not a frame")

# The tree: no wall, no frame line, the counter once, no name twice among the controls shown.
nodes = list(walk(top))
names = [n.name for n in nodes]
walls = [n for n in names if re.fullmatch(r"Muro \d+", n)]
if walls:
    fail(f"walls in the tree: {walls}")
if "Cornice della pazienza" in names:
    fail("the meter's frame lines are in the tree")
if sum("rotazione numero" in n.lower() for n in names) != 1:
    fail("the counter is not read exactly once")
shown = [n.name.lower() for n in nodes if n.name and n.getState().contains(pyatspi.STATE_SHOWING)]
if len(shown) != len(set(shown)):
    fail(f"names told twice: {sorted(n for n in shown if shown.count(n) > 1)}")
print(f"tree: {len(nodes)} nodes, no wall, nothing doubled")

# The sound switch toggled by AT-SPI: named for its state, and the choice saved.
sound = named(top, "Suono acceso", pyatspi.ROLE_CHECK_BOX)
if not sound:
    fail("no sound switch named 'Suono acceso'")
for state, name, value in ((False, "Suono spento", "false"), (True, "Suono acceso", "true")):
    do(sound, "Toggle")
    if not within(5, lambda: sound.name == name and sound.getState().contains(pyatspi.STATE_CHECKED) == state):
        fail(f"after Toggle the sound switch is {sound.name!r}, not {name!r}")
    if not within(5, lambda: saved("suono") == value):
        fail(f"the settings file says suono={saved('suono')}, not {value}")
print("sound switch: toggled off and on, named and saved each time")

# AGGIORNA pressed: the instructions are told again, as a name change a screen reader hears, and
# in the active window they take the focus, which a screen reader reads.
heard = []
pyatspi.Registry.registerEventListener(lambda e: heard.append((e.type, e.source.name if e.source else "")),
                                       "object:property-change:accessible-name")


def told(name_start):
    GLib.MainContext.default().iteration(False)
    return any(t == "object:property-change:accessible-name" and n.startswith(name_start) for t, n in heard)


do(named(top, "AGGIORNA", pyatspi.ROLE_PUSH_BUTTON), "Press")
if not within(5, lambda: told("Traccia la strada al cagnolino Arci")):
    fail(f"AGGIORNA told no new instructions; heard {heard}")
instructions = next(n for n in walk(top) if n.name.startswith("Traccia la strada al cagnolino Arci"))
if top.getState().contains(pyatspi.STATE_ACTIVE) and not within(
        5, lambda: instructions.getState().contains(pyatspi.STATE_FOCUSED)):
    fail("the new instructions did not take the focus")
print("AGGIORNA: the instructions told again" +
      (", and focused" if instructions.getState().contains(pyatspi.STATE_FOCUSED) else ""))

# The patience bar: named for what it is, the bumps it still takes in words, no number to read as
# a percentage; no label names it, the exit's least of all; nothing changes it.
bar = named(top, "Pazienza di Brumilla: regge ancora 11 urti", pyatspi.ROLE_PROGRESS_BAR)
if not bar:
    fail("no progress bar named 'Pazienza di Brumilla: regge ancora 11 urti'")
try:
    bar.queryValue()
    fail("the patience bar offers a number")
except NotImplementedError:
    pass
labels = [t.name for r in bar.getRelationSet() for t in (r.getTarget(i) for i in range(r.getNTargets()))]
if labels:
    fail(f"the patience bar is related to {labels}")
try:
    offered = bar.queryAction()
    offered = [offered.getName(i) for i in range(offered.nActions)]
except NotImplementedError:
    offered = []
if offered:
    fail(f"the patience bar offers {offered}")
print("patience bar: " + bar.name)

# The full-screen switch, twice: its state, its name, and the places the screen shows.
switch = named(top, "Schermo intero", pyatspi.ROLE_CHECK_BOX)
if not switch:
    fail("no full-screen switch named 'Schermo intero'")
zoom = min(screen_w / 690, screen_h / 527)
do(switch, "Toggle")
if not within(5, lambda: switch.getState().contains(pyatspi.STATE_CHECKED) and switch.name == "Esci dallo schermo intero"):
    fail(f"after the first Toggle the switch is {switch.name!r}, checked: {switch.getState().contains(pyatspi.STATE_CHECKED)}")
full = within(10, lambda: frame(app) if extents(frame(app))[2:] == (screen_w, screen_h) else None)
if not full:
    fail(f"the full-screen frame is not {screen_w} x {screen_h}")
reset = named(full, "AGGIORNA", pyatspi.ROLE_PUSH_BUTTON)
x, y, w, h = extents(reset)
if abs(w - 113 * zoom) > 2 or abs(h - 25 * zoom) > 2 or not (0 <= x and x + w <= screen_w and 0 <= y and y + h <= screen_h):
    fail(f"AGGIORNA is told at {(x, y, w, h)} in full screen at {zoom:.3f}")
hit = full.queryComponent().getAccessibleAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
if hit is None or hit.name != "AGGIORNA":
    fail(f"at AGGIORNA's place on the screen is {hit.name if hit else None!r}")
print(f"full screen: switch checked, AGGIORNA at {(x, y, w, h)} and found there")
do(switch, "Toggle")
if not within(5, lambda: not switch.getState().contains(pyatspi.STATE_CHECKED) and switch.name == "Schermo intero"):
    fail(f"after the second Toggle the switch is {switch.name!r}")
back = within(10, lambda: frame(app) if extents(frame(app))[2:] == (690, 527) else None)
if not back:
    fail("the window did not come back at 690 x 527")
if not within(5, lambda: saved("schermoIntero") == "false"):
    fail("the settings file does not say the window")
print("window again: switch unchecked, 690 x 527")


# Full screen by the real keys, in and out, with the focus on a control: the same control has it
# after each change, never ESCI by itself.
def focused(root):
    for n in walk(root):
        if n.getState().contains(pyatspi.STATE_FOCUSED):
            return n
    return None


def framed(size):
    return within(10, lambda: frame(app) if extents(frame(app))[2:] == size else None)


win = subprocess.run(["xdotool", "search", "--name", title], capture_output=True, text=True).stdout.split()
if not win:
    fail("xdotool finds no game window")
subprocess.run(["timeout", "5", "xdotool", "windowfocus", "--sync", win[0]], check=False)
def starts(root, start, role):
    for n in walk(root):
        if n.name.startswith(start) and n.getRole() == role:
            return n
    return None


# Each control, the keys that take the window to full screen and back, and its names there.
rows = (("Suono acceso", pyatspi.ROLE_CHECK_BOX, ("F11", "Escape"), ()),
        ("AGGIORNA", pyatspi.ROLE_PUSH_BUTTON, ("F11", "Escape"), ()),
        ("Secondo labirinto", pyatspi.ROLE_PUSH_BUTTON, ("F11", "Escape"), ()),
        ("Traccia la strada", pyatspi.ROLE_LABEL, ("F11", "Escape"), ()),
        ("", pyatspi.ROLE_LINK, ("F11", "Escape"), ()),
        ("Schermo intero", pyatspi.ROLE_CHECK_BOX, ("space", "space"), ("Esci dallo schermo intero",)))
for name, role, keys, also in rows:
    control = starts(frame(app), name, role)
    if not control:
        fail(f"no {name!r} to focus")
    name = control.name
    control.queryComponent().grabFocus()
    if not within(5, lambda: control.getState().contains(pyatspi.STATE_FOCUSED)):
        fail(f"{name!r} took no focus")
    for key, size in zip(keys, ((screen_w, screen_h), (690, 527))):
        subprocess.run(["xdotool", "key", key], check=True)
        shown = framed(size)
        if not shown:
            fail(f"after {key} the frame is not {size}")

        def same():
            f = focused(shown)
            return f if f and f.getRole() == role and any(f.name.startswith(n) for n in (name,) + also) else None
        if not within(5, same):
            f = focused(frame(app))
            fail(f"after {key} the focus is on {f.name if f else None!r}, not {name!r}")
print("full screen by F11 and Esc, and by Space on its switch: the focus stayed where it was each time")
print("PASS: the sound switch, the patience bar, full screen twice and the tree, through AT-SPI")
