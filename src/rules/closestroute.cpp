// The fewest-turn route nearest a child's own: a layered search like the proof's, where each
// state keeps its cheapest way in.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "rules/goal.h"
#include "rules/turtlesearch.h"
#include "rules/walls.h"

namespace rules {
namespace {

// Each coordinate goes through uint16_t so that a negative y cannot spread its sign bits over x:
// (1, -1) gives 0x0001FFFF.
std::uint32_t penKey(Pen p)
{
    return (std::uint32_t{static_cast<std::uint16_t>(p.x)} << 16) | static_cast<std::uint16_t>(p.y);
}

// Headings run from 0 to 3, so two low bits hold them without touching the pen's.
std::uint64_t stateKey(Pen p, Heading h) { return (std::uint64_t{penKey(p)} << 2) | static_cast<std::uint64_t>(h); }

struct Way {
    Pen pen;
    Heading heading = Up;
    int off = 0;    // pen points off the child's route so far
    int moves = 0;  // moves so far
    std::uint64_t from = 0;
    int fromLayer = -1;  // -1: the start
    Move move = Move::Forward;

    // Points off the route weigh first and moves only break ties: off 0 with 9 moves beats off 1
    // with 3.
    auto cost() const { return std::tie(off, moves); }
};

using Layer = std::unordered_map<std::uint64_t, Way>;

// Strictly cheaper only: an equal way leaves the first one in place and is not queued again.
bool better(const Way &a, const Layer &layer, std::uint64_t k)
{
    const auto it = layer.find(k);
    return it == layer.end() || a.cost() < it->second.cost();
}

}  // namespace

// Turns add no point, so the trail is the start plus one pen for each forward move.
std::vector<Pen> penTrail(const levels::LevelDefinition &level, const std::vector<Move> &moves)
{
    std::vector<Pen> trail{penStart(level)};
    Heading heading = Up;
    for (Move m : moves) {
        if (m != Move::Forward) {
            heading = turned(heading, m);
            continue;
        }
        trail.push_back(step(trail.back(), heading, Grid{}, [&](std::int16_t x, std::int16_t y) {
                            return onAnyWall(level.muri, x, y);
                        }).pen);
    }
    return trail;
}

// Layer r holds the states reached with exactly r turns, so the route found has exactly
// `rotations` of them, which must not be negative; nullopt when none of those states lies in the
// exit.
std::optional<Route> closestRoute(const levels::LevelDefinition &level, int rotations, const std::vector<Pen> &near)
{
    std::unordered_set<std::uint32_t> onRoute;
    for (Pen p : near)
        onRoute.insert(penKey(p));
    const auto inExit = [&](Pen p) { return insideExit(level.zonaUscita, p.x, p.y); };
    std::vector<Layer> layers(static_cast<std::size_t>(rotations) + 1);
    std::deque<std::uint64_t> work;
    const Pen start = penStart(level);
    layers[0].emplace(stateKey(start, Up), Way{start, Up, 0, 0, 0, -1, Move::Forward});
    for (int r = 0; r <= rotations; ++r) {
        Layer &layer = layers[static_cast<std::size_t>(r)];
        if (r > 0) {
            for (const auto &[k, w] : layers[static_cast<std::size_t>(r - 1)]) {
                // A route ends on entering the exit, so nothing is carried on from there, here or
                // in the steps below.
                if (inExit(w.pen))
                    continue;
                for (Move m : {Move::Clockwise, Move::CounterClockwise}) {
                    const Way next{w.pen, turned(w.heading, m), w.off, w.moves + 1, k, r - 1, m};
                    const std::uint64_t nk = stateKey(next.pen, next.heading);
                    if (better(next, layer, nk))
                        layer.insert_or_assign(nk, next);
                }
            }
        }
        // Clean steps within the layer, each state relaxed whenever a cheaper way reaches it.
        for (const auto &entry : layer)
            work.push_back(entry.first);
        // The way is looked up when its state is popped, not when queued, so it is the cheapest
        // known by then. A state improved later is queued again and passes the gain on; each step
        // adds a move, so costs only grow and the loop ends.
        while (!work.empty()) {
            const Way w = layer.at(work.front());
            const std::uint64_t k = work.front();
            work.pop_front();
            if (inExit(w.pen))
                continue;
            const auto pen = cleanStep(level.muri, w.pen, w.heading);
            if (!pen)
                continue;
            // Only the point landed on is charged: a step back onto the child's route costs a move
            // but leaves off unchanged.
            const Way next{*pen, w.heading, w.off + (onRoute.contains(penKey(*pen)) ? 0 : 1), w.moves + 1, k, r,
                           Move::Forward};
            const std::uint64_t nk = stateKey(next.pen, next.heading);
            if (better(next, layer, nk)) {
                layer.insert_or_assign(nk, next);
                work.push_back(nk);
            }
        }
    }
    const Layer &last = layers.back();
    const Way *best = nullptr;
    // Only the last layer counts; an exit reached with fewer turns is passed over.
    for (const auto &entry : last)
        if (inExit(entry.second.pen) && (!best || entry.second.cost() < best->cost()))
            best = &entry.second;
    if (!best)
        return std::nullopt;
    Route route{rotations, {}};
    // The links lead from the exit back to the start, whose fromLayer is -1, so the moves come out
    // last first.
    for (const Way *w = best; w->fromLayer >= 0;) {
        route.moves.push_back(w->move);
        w = &layers[static_cast<std::size_t>(w->fromLayer)].at(w->from);
    }
    std::reverse(route.moves.begin(), route.moves.end());
    return route;
}

}  // namespace rules
