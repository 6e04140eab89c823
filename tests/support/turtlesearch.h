#pragma once

#include <QStringList>

#include "rules/turtlesearch.h"

namespace window {
class MazeForm;
}

// The tests' names for the game's turtle search, and what playing a route shows.
namespace window {
class MazeForm;
}

namespace search {

using rules::Bumps;
using rules::cleanStep;
using rules::fewestRotations;
using rules::Move;
using rules::penStart;
using rules::Route;
using rules::routeWithRotations;

// One move of a route played as a child plays it: AVANZA, or the direction chosen if it is not
// yet and RUOTA, each a click.
void play(window::MazeForm &form, Move move);

// The wall messages that playing the route shows, in order: one per press that meets a wall.
QStringList wallMessages(const levels::LevelDefinition &level, const Route &route);

// Plays the route in a window in its replay phase, with clicks on AVANZA, the direction options
// and RUOTA, as a child would.
void play(window::MazeForm &form, const Route &route);

}  // namespace search
