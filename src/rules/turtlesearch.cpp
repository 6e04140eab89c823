/*
 * Finds routes for the turtle by counting turns, not steps. States of pen and heading lie in
 * layers: a forward step stays in its layer and a quarter turn leads to the next, so the first
 * layer with a state in the exit gives the fewest turns. The public searches ask a Search for one
 * layer or for rising ones; it grows what is missing, then follows the arrivals' links back to the
 * start. It keeps a reference to the level, which must outlive it.
 */
#include "rules/turtlesearch.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "levels/board.h"
#include "rules/goal.h"
#include "rules/walls.h"

namespace rules {
namespace {

struct State {
    Pen pen;
    Heading heading = rules::Up;
};

// Packs x above bit 32, y above bit 16 and the heading below: x = 1, y = 2, heading 0 gives
// 0x100020000. The cast to uint16 keeps a negative coordinate from spreading its sign bits over
// the others.
std::uint64_t key(State s)
{
    return (std::uint64_t{static_cast<std::uint16_t>(s.pen.x)} << 32) |
           (std::uint64_t{static_cast<std::uint16_t>(s.pen.y)} << 16) | static_cast<std::uint64_t>(s.heading);
}

// The previous state is named by layer and key, not by pointer, so it stays valid when the vectors
// grow.
struct Arrival {
    State state;
    std::uint64_t from = 0;  // key of the previous state
    int fromLayer = -1;      // -1: the start
    Move move = Move::Forward;
};

// One layer: every state reached with the same number of turns, in the order found.
struct Layer {
    std::vector<Arrival> order;
    std::unordered_map<std::uint64_t, std::size_t> index;

    bool add(const Arrival &a)
    {
        // The first arrival at a state wins. The size is read before the push, so it is the new
        // element's position in order.
        if (!index.try_emplace(key(a.state), order.size()).second)
            return false;
        order.push_back(a);
        return true;
    }
};

class Search {
public:
    Search(const levels::LevelDefinition &level, Bumps bumps, bool once = false)
        : m_level(level), m_bumps(bumps), m_once(once)
    {
    }

    bool inExit(State s) const { return rules::insideExit(m_level.zonaUscita, s.pen.x, s.pen.y); }

    // Grows layer r with every state that clean steps reach from it; the exit ends a route.
    void flood(int r)
    {
        Layer &layer = m_layers[static_cast<std::size_t>(r)];
        // The vector is also the queue: add appends to it during the walk, so the loop goes by
        // index and copies the state, as a reference could dangle.
        for (std::size_t i = 0; i < layer.order.size(); ++i) {
            const State s = layer.order[i].state;
            if (inExit(s))
                continue;
            if (const auto next = forward(s))
                add(layer, {{*next, s.heading}, key(s), r, Move::Forward});
        }
    }

    void grow(int upTo)
    {
        if (m_layers.empty()) {
            add(m_layers.emplace_back(), {{penStart(m_level), rules::Up}, 0, -1, Move::Forward});
            flood(0);
        }
        while (static_cast<int>(m_layers.size()) <= upTo) {
            const int r = static_cast<int>(m_layers.size());
            m_layers.emplace_back();
            // Taken only after emplace_back, which may move the layers and would leave an earlier
            // reference dangling.
            const Layer &previous = m_layers[static_cast<std::size_t>(r - 1)];
            for (const Arrival &a : previous.order) {
                if (inExit(a.state))
                    continue;
                for (Move m : {Move::Clockwise, Move::CounterClockwise})
                    add(m_layers.back(), {{a.state.pen, turned(a.state.heading, m)}, key(a.state), r - 1, m});
            }
            flood(r);
        }
    }

    std::optional<Route> routeInLayer(int r)
    {
        grow(r);
        const Layer &layer = m_layers[static_cast<std::size_t>(r)];
        const auto end = std::find_if(layer.order.begin(), layer.order.end(),
                                      [this](const Arrival &a) { return inExit(a.state); });
        if (end == layer.order.end())
            return std::nullopt;
        Route route{r, {}};
        Arrival a = *end;
        int at = r;
        // Only the start has fromLayer -1, and it adds no move. The moves come out last first,
        // hence the reversal below.
        while (a.fromLayer >= 0) {
            route.moves.push_back(a.move);
            at = a.fromLayer;
            const Layer &back = m_layers[static_cast<std::size_t>(at)];
            a = back.order[back.index.at(a.from)];
        }
        std::reverse(route.moves.begin(), route.moves.end());
        return route;
    }

private:
    void add(Layer &layer, const Arrival &a)
    {
        // With m_once a state seen with fewer turns is dropped, as it leads nowhere new. Without
        // it a state may return in later layers, which exact counts need: four clockwise turns
        // bring the start back in layer 4.
        if (m_once && !m_seen.insert(key(a.state)).second)
            return;
        layer.add(a);
    }

    std::optional<Pen> forward(State s) const
    {
        if (m_bumps == Bumps::Forbidden)
            return cleanStep(m_level.muri, s.pen, s.heading);
        return rules::step(s.pen, s.heading, rules::Grid{}, [this](std::int16_t x, std::int16_t y) {
                   return rules::onAnyWall(m_level.muri, x, y);
               }).pen;
    }

    const levels::LevelDefinition &m_level;
    Bumps m_bumps;
    bool m_once = false;
    std::unordered_set<std::uint64_t> m_seen;  // with m_once: every state of every layer so far
    std::vector<Layer> m_layers;
};

}  // namespace

Heading turned(Heading h, Move m)
{
    const auto cycle = m == Move::Clockwise ? clockwise : counterClockwise;
    return static_cast<Heading>(nextInCycle(cycle, h));
}

Pen penStart(const levels::LevelDefinition &level)
{
    const levels::PointF start = levels::markerStart(level);
    return {static_cast<std::int16_t>(start.x), static_cast<std::int16_t>(start.y)};
}

std::optional<Pen> cleanStep(const levels::Walls &walls, Pen pen, Heading heading)
{
    bool touched = false;
    const rules::Step s = rules::step(pen, heading, rules::Grid{}, [&](std::int16_t x, std::int16_t y) {
        // The probe stops at its first hit, so no later point can set this back to false. The
        // bounced pen that step then returns is thrown away.
        touched = rules::onAnyWall(walls, x, y);
        return touched;
    });
    if (touched)
        return std::nullopt;
    return s.pen;
}

std::optional<Route> routeWithRotations(const levels::LevelDefinition &level, int rotations, Bumps bumps)
{
    return Search(level, bumps).routeInLayer(rotations);
}

std::optional<Route> fewestRotations(const levels::LevelDefinition &level, Bumps bumps, int limit)
{
    // One Search serves all rounds, so each round grows just one more layer.
    Search search(level, bumps);
    for (int r = 0; r <= limit; ++r)
        if (auto route = search.routeInLayer(r))
            return route;
    return std::nullopt;
}

}  // namespace rules

namespace rules {

std::optional<Route> minimumRotations(const levels::LevelDefinition &level, int limit)
{
    // Once a layer brings no new state, those after it stay empty, and the loop runs quickly to
    // the limit.
    Search search(level, Bumps::Forbidden, true);
    for (int r = 0; r <= limit; ++r)
        if (auto route = search.routeInLayer(r))
            return route;
    return std::nullopt;
}

}  // namespace rules
