"""The AT-SPI client of corner-recording.sh: in the grown-ups' corner, what a parent does.

    corner-recording.py record VOICE_FILE   the game's voice said, then a take of 2 s recorded
    corner-recording.py nosource VOICE_FILE Registra pressed with no microphone

Prints the wall-clock times of what it pressed ("listen T", "record T", "stop T").
"""
import os
import sys
import time

import pyatspi

task, voice_file = sys.argv[1], sys.argv[2]
phrase = "BRRRR! hai bruciato!"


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
        except Exception:  # the tree changes under the client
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


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def named(name, role=None):
    app = game()
    for n in walk(app):
        if n.name == name and (role is None or n.getRole() == role) and n.getState().contains(pyatspi.STATE_SHOWING):
            return n
    return None


def press(name):
    node = within(10, lambda: named(name, pyatspi.ROLE_PUSH_BUTTON))
    if not node:
        fail(f"no button {name!r}; the page says {line()!r}")
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail(f"{name!r} offers {names}, not Press")
    at = time.time()
    actions.doAction(names.index("Press"))
    return at


def line():
    """The page's line about the take, if it shows one."""
    for n in walk(game()):
        if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith(("Registrazione", "Non si")):
            return n.name
    return None


if not within(20, game):
    fail("the game is not on the accessibility bus")
if not within(10, lambda: named("Per i grandi", pyatspi.ROLE_PUSH_BUTTON) or named("La vostra voce", pyatspi.ROLE_PUSH_BUTTON)):
    fail("the corner is not open")
press("La vostra voce")

if task == "nosource":
    press("Registra: " + phrase)
    said = within(6, lambda: line() if line() and line().startswith("Non si") else None)
    if said != "Non si può registrare: manca un microfono o il server del suono.":
        fail(f"without a microphone the page says {line()!r}")
    time.sleep(0.5)
    if os.path.exists(voice_file):
        fail(f"{voice_file} was written without a microphone")
    print("line " + said)
    sys.exit(0)

print("listen %.3f" % press("Ascolta: " + phrase), flush=True)
time.sleep(3.5)
print("record %.3f" % press("Registra: " + phrase), flush=True)
time.sleep(2)
print("stop %.3f" % press("Ferma: " + phrase), flush=True)
if not within(5, lambda: os.path.isfile(voice_file)):
    fail(f"no {voice_file} after the take; the page says {line()!r}")
said = within(5, lambda: line() if line() != "Registrazione in corso: parlate ora." else None)
if said != "Registrazione salvata: il gioco dice questa frase con la vostra voce.":
    fail(f"after the take the page says {said!r}")
if not within(5, lambda: named("Cancella: " + phrase).getState().contains(pyatspi.STATE_ENABLED)):
    fail("the recording cannot be deleted")
# Back to the list and to the game at once, the tree walked as the page goes.
press("Per i grandi")
press("Torna al gioco")
print("saved " + said)
