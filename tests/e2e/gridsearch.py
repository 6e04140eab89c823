"""The e2e maze editor's own reading of a teacher's file and its own search, independent of the game.

    gridsearch.py fewest FILE          the fewest turns, -1 without a way out
    gridsearch.py pick FILE            an edge to open at a wall's end that changes the fewest
                                       turns: "h|v LINE AT BOARD_X BOARD_Y FEWEST"
    gridsearch.py edges FILE           the closed edges, one "h|v LINE AT" a line
    gridsearch.py keys FILE            the keys that play the maze: the hand's, then the turtle's

The drawing has 47 lines of 37 characters after any comments and the "rotazioni:" line; cell
(c, r) is at line 2r+1, character 2c+1; the edge under row r-1 at line 2r, character 2c+1; the edge
right of column a-1 at line 2r+1, character 2a. The turtle starts on column 16, row 21 facing up and
leaves through the two left columns of rows 18 to 20.
"""
import collections
import sys

COLUMNS, ROWS = 18, 23
DC, DR = (0, 1, 0, -1), (-1, 0, 1, 0)  # up, right, down, left


def drawing(path):
    lines = open(path, encoding="utf-8-sig").read().split("\n")
    body = [l for l in lines if l.strip() and not l.lstrip().startswith("#")
            and not l.lower().startswith("rotazioni:")]
    return [l.ljust(37) for l in body[:47]]


def edges(path):
    d = drawing(path)
    closed = set()
    for b in range(1, ROWS):
        for c in range(COLUMNS):
            if d[2 * b][2 * c + 1] != " ":
                closed.add(("h", b, c))
    for a in range(1, COLUMNS):
        for r in range(ROWS):
            if d[2 * r + 1][2 * a] != " ":
                closed.add(("v", a, r))
    return closed


def open_way(closed, c, r, h):
    nc, nr = c + DC[h], r + DR[h]
    if not (0 <= nc < COLUMNS and 0 <= nr < ROWS):
        return False
    edge = {0: ("h", r, c), 2: ("h", r + 1, c), 1: ("v", c + 1, r), 3: ("v", c, r)}[h]
    return edge not in closed


def in_exit(c, r):
    return c < 2 and 18 <= r <= 20


def search(closed):
    """The fewest turns and the moves of one such way: F forward, R clockwise, L counter-clockwise."""
    start = (16, 21, 0)
    cost = {start: 0}
    back = {start: None}
    queue = collections.deque([start])
    while queue:
        state = queue.popleft()
        c, r, h = state
        if in_exit(c, r):
            moves = []
            while back[state] is not None:
                state, move = back[state]
                moves.append(move)
            return cost[(c, r, h)], moves[::-1]
        here = cost[state]
        nexts = []
        if open_way(closed, c, r, h):
            nexts.append(((c + DC[h], r + DR[h], h), 0, "F"))
        nexts.append(((c, r, (h + 1) % 4), 1, "R"))
        nexts.append(((c, r, (h + 3) % 4), 1, "L"))
        for nxt, extra, move in nexts:
            if nxt not in cost or cost[nxt] > here + extra:
                cost[nxt] = here + extra
                back[nxt] = (state, move)
                (queue.appendleft if extra == 0 else queue.append)(nxt)
    return -1, []


def runs(closed):
    """Each wall's two end edges."""
    ends = []
    for kind, line, at in sorted(closed):
        before, after = (kind, line, at - 1), (kind, line, at + 1)
        if before not in closed or after not in closed:
            ends.append((kind, line, at))
    return ends


def keys(closed):
    fewest, moves = search(closed)
    # The hand from its centre (328, 464) to the start's place (336, 448), 4 pixels a key, then a
    # cell (5 keys) for each step, to the first point inside the exit zone (0..45, 382..441).
    hand = ["Right"] * 2 + ["Up"] * 4
    x, y, h = 336, 448, 0
    names = ("Up", "Right", "Down", "Left")
    done = False
    for move in moves:
        if move == "R":
            h = (h + 1) % 4
        elif move == "L":
            h = (h + 3) % 4
        else:
            for _ in range(5):
                x, y = x + 4 * DC[h], y + 4 * DR[h]
                hand.append(names[h])
                if 0 <= x <= 45 and 382 <= y <= 441:
                    done = True
                    break
        if done:
            break
    turtle = [{"F": "Up", "R": "Right", "L": "Left"}[m] for m in moves]
    return fewest, hand, turtle


def main():
    what, path = sys.argv[1], sys.argv[2]
    closed = edges(path)
    if what == "fewest":
        print(search(closed)[0])
    elif what == "edges":
        for e in sorted(closed):
            print(*e)
    elif what == "pick":
        fewest = search(closed)[0]
        for e in runs(closed):
            changed = search(closed - {e})[0]
            if changed != fewest and changed >= 0:
                kind, line, at = e
                bx, by = (17 + 20 * at, 19 + 20 * line) if kind == "h" else (7 + 20 * line, 29 + 20 * at)
                print(kind, line, at, bx, by, changed)
                return
        sys.exit("no wall's end changes the fewest turns")
    elif what == "keys":
        fewest, hand, turtle = keys(closed)
        print(fewest)
        print(" ".join(hand))
        print(" ".join(turtle))


main()
