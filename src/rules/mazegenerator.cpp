#include "rules/mazegenerator.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rules/turtlesearch.h"

namespace rules {
namespace {

using levels::GridWall;
using levels::gridColumns;
using levels::gridRows;

// splitmix64: small, fast, and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A number in [from, to]; the slight bias of the remainder is the same on every machine.
    int between(int from, int to)
    {
        return from + static_cast<int>(next() % static_cast<std::uint64_t>(to - from + 1));
    }

private:
    std::uint64_t m_state;
};

constexpr Band easy{4, 8, 8, 11};
constexpr Band medium{9, 13, 12, 15};
constexpr Band hard{14, 20, 16, 19};

// Which edges are closed: h[b][c] between rows b - 1 and b in column c, v[a][r] between columns
// a - 1 and a in row r. The frame is closed but for the exit's three rows on the left.
struct Edges {
    std::array<std::array<bool, gridColumns>, gridRows + 1> h{};
    std::array<std::array<bool, gridRows>, gridColumns + 1> v{};

    Edges()
    {
        for (int c = 0; c < gridColumns; ++c)
            h[0][c] = h[gridRows][c] = true;
        for (int r = 0; r < gridRows; ++r) {
            v[gridColumns][r] = true;
            v[0][r] = r < levels::exitFirstRow || r > levels::exitLastRow;
        }
    }
    void close(GridWall w)
    {
        for (int k = w.from; k < w.to; ++k) {
            if (w.horizontal)
                h[static_cast<std::size_t>(w.line)][static_cast<std::size_t>(k)] = true;
            else
                v[static_cast<std::size_t>(w.line)][static_cast<std::size_t>(k)] = true;
        }
    }
    // Whether the pen may step from (c, r) by one cell along heading d (0 up, 1 right, 2 down, 3 left).
    bool open(int c, int r, int d) const
    {
        switch (d) {
        case 0: return !h[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        case 1: return !v[static_cast<std::size_t>(c + 1)][static_cast<std::size_t>(r)];
        case 2: return !h[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c)];
        default: return !v[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        }
    }
};

bool inExit(int c, int r)
{
    return c < levels::exitColumns && r >= levels::exitFirstRow && r <= levels::exitLastRow;
}

GridWall randomWall(Random &random)
{
    GridWall w;
    w.horizontal = random.next() % 2 == 0;
    const int length = random.between(2, 9);
    if (w.horizontal) {
        w.line = random.between(1, gridRows - 1);
        w.from = random.between(0, gridColumns - 2);
        w.to = w.from + length > gridColumns ? gridColumns : w.from + length;
    } else {
        w.line = random.between(1, gridColumns - 1);
        w.from = random.between(0, gridRows - 2);
        w.to = w.from + length > gridRows ? gridRows : w.from + length;
    }
    return w;
}

int distance(int turns, int target) { return turns < 0 ? 1000 : std::abs(turns - target); }

// The walls grow one by one, each the best of a few tries towards the target; then walls are
// moved while the turns come no further from it, until they fall in the band at most one short of
// the target (so that a band's mazes spread over all of it, not only its easy end).
std::vector<GridWall> climb(Random &random, Band b, int target, int wanted, int &turns)
{
    std::vector<GridWall> walls;
    turns = gridFewestRotations(walls);
    for (int tries = 0; static_cast<int>(walls.size()) < wanted && tries < 4 * wanted; ++tries) {
        GridWall best{};
        int bestTurns = -1;
        for (int k = 0; k < 8; ++k) {
            const GridWall w = randomWall(random);
            if (!levels::fitsGrid(w))
                continue;
            walls.push_back(w);
            const int t = gridFewestRotations(walls);
            walls.pop_back();
            if (t >= 0 && distance(t, target) < distance(bestTurns, target)) {
                best = w;
                bestTurns = t;
            }
        }
        if (bestTurns >= 0) {
            walls.push_back(best);
            turns = bestTurns;
        }
    }
    for (int moves = 0; moves < 600 && !(turns >= b.fewest && turns <= b.most && turns >= target - 1); ++moves) {
        const GridWall w = randomWall(random);
        if (walls.empty() || !levels::fitsGrid(w))
            continue;
        const std::size_t i = random.next() % walls.size();
        const GridWall old = walls[i];
        walls[i] = w;
        const int t = gridFewestRotations(walls);
        if (t >= 0 && distance(t, target) <= distance(turns, target))
            turns = t;
        else
            walls[i] = old;
    }
    return walls;
}

}  // namespace

Band band(int number)
{
    if (number < 24)
        return easy;
    if (number < 44)
        return medium;
    if (number < 64)
        return hard;
    static constexpr std::array<Band, 3> turn{easy, medium, hard};
    return turn[static_cast<std::size_t>(number - 64) % turn.size()];
}

int gridFewestRotations(const std::vector<GridWall> &walls)
{
    Edges edges;
    for (const GridWall &w : walls)
        edges.close(w);
    // Breadth first by turns over (cell, heading): a step costs nothing, a quarter turn one.
    constexpr int states = gridColumns * gridRows * 4;
    std::array<std::int16_t, states> turns;
    turns.fill(-1);
    std::array<std::int16_t, states> queue{};
    int head = 0, tail = 0;
    const auto id = [](int c, int r, int d) { return (r * gridColumns + c) * 4 + d; };
    std::array<std::int16_t, 2 * states> next{};
    int nextCount = 0;
    const auto reach = [&](int s, int t) {
        if (turns[static_cast<std::size_t>(s)] >= 0)
            return false;
        turns[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(t);
        return true;
    };
    reach(id(levels::startColumn, levels::startRow, 0), 0);
    queue[static_cast<std::size_t>(tail++)] = static_cast<std::int16_t>(id(levels::startColumn, levels::startRow, 0));
    for (int layer = 0; head < tail; ++layer) {
        nextCount = 0;
        // Flood the layer with steps, then gather its turns for the next one.
        for (; head < tail; ++head) {
            const int s = queue[static_cast<std::size_t>(head)];
            const int d = s % 4, cell = s / 4, c = cell % gridColumns, r = cell / gridColumns;
            if (inExit(c, r))
                return layer;
            if (edges.open(c, r, d)) {
                const int nc = c + (d == 1) - (d == 3), nr = r + (d == 2) - (d == 0);
                const int n = id(nc, nr, d);
                if (reach(n, layer))
                    queue[static_cast<std::size_t>(tail++)] = static_cast<std::int16_t>(n);
            }
            for (int turn : {1, 3})
                next[static_cast<std::size_t>(nextCount++)] = static_cast<std::int16_t>(cell * 4 + (d + turn) % 4);
        }
        for (int k = 0; k < nextCount; ++k)
            if (reach(next[static_cast<std::size_t>(k)], layer + 1))
                queue[static_cast<std::size_t>(tail++)] = next[static_cast<std::size_t>(k)];
    }
    return -1;
}

GridMaze generatedMaze(int number) { return generatedMaze(number, 256); }

GridMaze generatedMaze(int number, int tries)
{
    const Band b = band(number);
    Random random(0x6c6162697269ULL ^ (static_cast<std::uint64_t>(number) * 0x2545f4914f6cdd1dULL));
    // The animals of the first three rows take turns by number, for ever: an animal added to the
    // table later never changes a number's maze.
    static constexpr std::size_t animalsInTurn = 3;
    const levels::Animal animal = levels::animalTable[static_cast<std::size_t>(number) % animalsInTurn].animal;
    const std::string label = std::to_string(number);
    // Each try draws afresh from the same sequence. The tests make 10,000 numbers and the last
    // two, and none takes more than a few tries; the bound keeps any other number from holding the
    // child up: then the first maze the turtle can leave is taken with its own proven minimum,
    // outside its band if need be, and at the very last the frame alone.
    std::optional<GridMaze> fallback;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const int target = random.between(b.fewest, b.most);
        const int wanted = random.between(b.wallsFrom, b.wallsTo);
        int turns = 0;
        std::vector<GridWall> walls = climb(random, b, target, wanted, turns);
        GridMaze maze{walls, turns, levels::gridLevel(walls, animal, number, label, turns)};
        const bool inBand = turns >= b.fewest && turns <= b.most;
        if (!inBand && fallback)
            continue;
        // The turtle search has the last word; the grid's measure only guides the climb.
        const std::optional<Route> proven = minimumRotations(maze.level);
        if (proven && proven->rotations == turns && inBand)
            return maze;
        if (proven && !fallback)
            fallback = GridMaze{walls, proven->rotations, levels::gridLevel(walls, animal, number, label, proven->rotations)};
    }
    if (fallback)
        return *fallback;
    const std::vector<GridWall> none;
    GridMaze open{none, 0, levels::gridLevel(none, animal, number, label, 0)};
    const std::optional<Route> proven = minimumRotations(open.level);
    open.fewestRotations = proven ? proven->rotations : 0;
    open.level = levels::gridLevel(none, animal, number, label, open.fewestRotations);
    return open;
}

}  // namespace rules
