#pragma once

#include <string>
#include <variant>

#include "levels/teacherfile.h"
#include "rules/mazegenerator.h"

namespace rules {

// A teacher's file made a maze: read without blocking, parsed, proven by the turtle search, and
// its praise line, if any, checked against the proof. `label` names it in its window.
std::variant<GridMaze, levels::FileProblem> teacherMaze(const char *path, levels::Animal animal,
                                                             const std::string &label);
std::variant<GridMaze, levels::FileProblem> teacherMazeFromText(std::string_view text, levels::Animal animal,
                                                                     const std::string &label);

}  // namespace rules
