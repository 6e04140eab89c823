#pragma once

#include <cstdint>
#include <optional>

#include "levels/board.h"
#include "rules/int16.h"
#include "rules/heading.h"

namespace rules {

struct Pen {
    std::int16_t x = 0, y = 0;
    friend constexpr bool operator==(Pen, Pen) = default;
};

struct Segment {
    Pen from, to;
    friend constexpr bool operator==(Segment, Segment) = default;
};

struct Grid {
    std::int16_t passo = levels::gridStep;
    std::int16_t limiteX = levels::gridLimit(levels::boardWidth);
    std::int16_t limiteY = levels::gridLimit(levels::boardHeight);
};

// One AVANZA: the white segment of a bounce (if the probe hit a wall), the red forward segment,
// and where the pen ends.
struct Step {
    std::optional<Segment> erase;
    Segment forward;
    Pen pen;
};

// The unit vector of a heading, in board pixels (y grows downwards).
constexpr int dx(Heading h) { return h == Right ? 1 : h == Left ? -1 : 0; }
constexpr int dy(Heading h) { return h == Down ? 1 : h == Up ? -1 : 0; }

namespace detail {
inline Pen offset(Pen p, Heading h, long distance)
{
    return {rules::add16(p.x, dx(h) * distance), rules::add16(p.y, dy(h) * distance)};
}
Step finish(Pen pen, Heading heading, bool hit, Grid grid);
}  // namespace detail

// The probe walk: `hit(x, y)` is asked for the pen and the next passo - 1 points along the
// heading, in order, and the walk stops at the first point for which it answers true.
template <typename Hit>
bool probe(Pen pen, Heading heading, std::int16_t passo, Hit &&hit)
{
    for (std::int16_t i = 0; i < passo; i = rules::add16(i, 1)) {
        const Pen point = detail::offset(pen, heading, i);
        if (hit(point.x, point.y))
            return true;
    }
    return false;
}

// A whole step: probe, then bounce (two steps back, the stretch whitened), the edge clamp (not
// symmetric: x >= limiteX on the right, passo >= x on the left), the forward segment, the advance.
template <typename Hit>
Step step(Pen pen, Heading heading, Grid grid, Hit &&hit)
{
    return detail::finish(pen, heading, probe(pen, heading, grid.passo, hit), grid);
}

}  // namespace rules
