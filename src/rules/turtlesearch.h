#pragma once

#include <optional>
#include <vector>

#include "levels/leveldefinition.h"
#include "rules/heading.h"
#include "rules/step.h"

// Routes for the turtle of the replay phase, found with the game's own step, wall and goal rules:
// what proves a maze's fewest turns.
namespace rules {

enum class Move { Forward, Clockwise, CounterClockwise };

// Whether AVANZA may bounce off a wall on the way (the child is told each time).
enum class Bumps { Forbidden, Allowed };

struct Route {
    int rotations = 0;
    std::vector<Move> moves;
};

// Where the pen starts on a level: the markers' place, by the level's rule.
Pen penStart(const levels::LevelDefinition &level);

// The pen after AVANZA, or nothing when one of the step's probe points lies on a wall.
std::optional<Pen> cleanStep(const levels::Walls &walls, Pen pen, Heading heading);

// A route from the pen start facing up to the exit with exactly `rotations` quarter turns, every
// step clear of the walls and no earlier stop inside the exit (the game ends there). The search
// is breadth-first by layers: layer r is every (pen, heading) reachable with r turns.
std::optional<Route> routeWithRotations(const levels::LevelDefinition &level, int rotations,
                                        Bumps bumps = Bumps::Forbidden);

// The route with the fewest quarter turns, looking no further than `limit` turns.
std::optional<Route> fewestRotations(const levels::LevelDefinition &level, Bumps bumps = Bumps::Forbidden,
                                     int limit = 40);

// The same fewest turns, found sooner: a (pen, heading) already reached with fewer turns is not
// looked at again, so the route may differ from fewestRotations' one, never its turns.
std::optional<Route> minimumRotations(const levels::LevelDefinition &level, int limit = 40);

// The heading after a turn.
Heading turned(Heading h, Move m);

// The pen after each move of a program played from the start facing up, bounces and all.
std::vector<Pen> penTrail(const levels::LevelDefinition &level, const std::vector<Move> &moves);

// Among the routes with `rotations` turns and no bump, the one closest to a child's own route
// `near` (its pen points): the fewest pen points off it, then the fewest moves.
std::optional<Route> closestRoute(const levels::LevelDefinition &level, int rotations, const std::vector<Pen> &near);

}  // namespace rules
