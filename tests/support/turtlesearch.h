#pragma once

#include <QStringList>

#include "rules/turtlesearch.h"

// The tests' names for the game's turtle search, and what playing a route shows.
namespace search {

using rules::Bumps;
using rules::cleanStep;
using rules::fewestRotations;
using rules::Move;
using rules::penStart;
using rules::Route;
using rules::routeWithRotations;

// The wall messages that playing the route shows, in order: one per press that meets a wall.
QStringList wallMessages(const levels::LevelDefinition &level, const Route &route);

}  // namespace search
