#pragma once

#include <optional>
#include <vector>

#include "levels/leveldefinition.h"
#include "rules/heading.h"
#include "rules/step.h"
#include "rules/turtlesearch.h"

// The plan mode: a program of cards laid first, then run command by command. The step is the
// replay phase's (probe, frame clamp, advance), except that where that step would bounce the
// turtle stays where it is and the run stops on the card, before the step.
namespace rules {

enum class CardKind { Forward, TurnLeft, TurnRight };

// One card: `count` commands of one kind (a run of the same command is one card). A card of no
// commands is passed over.
struct Card {
    CardKind kind = CardKind::Forward;
    int count = 1;
    friend constexpr bool operator==(Card, Card) = default;
};
using Program = std::vector<Card>;

struct TurtleState {
    Pen pen;
    Heading heading = Up;
    friend constexpr bool operator==(TurtleState, TurtleState) = default;
};

// The start of every run: the pen at the markers' place, facing up.
TurtleState planStart(const levels::LevelDefinition &level);

// The next command of a program: card `card`, of which `done` commands have run.
struct Cursor {
    int card = 0;
    int done = 0;
    friend constexpr bool operator==(Cursor, Cursor) = default;
};

enum class Outcome {
    Moved,   // a forward step, clear of the walls
    Turned,  // a quarter turn
    Wall,    // the forward step would meet a wall: the turtle stays, the run stops before it
    Exit,    // the forward step took the pen into the exit: the run is over
    End,     // no command left: the program ended outside the exit
};

struct Command {
    Outcome outcome = Outcome::End;
    Cursor at;            // the command this is about (End: the program's end)
    TurtleState state;    // after it; on Wall and End, where the turtle stays
    std::optional<Segment> track;  // Moved and Exit: the segment drawn, as the replay phase draws it
    int wall = 0;         // Wall: the first wall the probe meets, by its number
    Cursor next;          // where the run goes on; on Wall, the same command again
    // Exit: the commands of the exit's card left over, and the first card not needed at all.
    int leftInCard = 0;
    int unneededFrom = 0;
};

// Runs the one command at `at` from `state`. A cursor past a card's count moves on to the next
// card; past the last card, the answer is End. After Exit the run is over: the caller asks no
// more of it (a step from inside the exit would simply be taken).
Command planCommand(const levels::LevelDefinition &level, const Program &program, TurtleState state, Cursor at);

// A whole run from the start: every command until a wall, the exit or the program's end, the
// last of them the one that stopped it.
std::vector<Command> planRun(const levels::LevelDefinition &level, const Program &program);

// Moves as cards, each run of one move a card; and back.
Program cardsOf(const std::vector<Move> &moves);
std::vector<Move> movesOf(const Program &program);
int turnsIn(const Program &program);

// The best program of the plan mode: among the programs with the fewest turns that reach the exit
// (every forward step clear of the walls, none inside the exit before the last), the one with the
// fewest cards. Proven by a search over (pen, heading, last card's kind) in the order of (turns,
// cards), looking no further than `limit` turns.
struct BestProgram {
    int rotations = 0;
    Program program;
};
std::optional<BestProgram> fewestCards(const levels::LevelDefinition &level, int limit = 40);

}  // namespace rules
