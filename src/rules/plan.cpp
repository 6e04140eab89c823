/*
 * Plays a program of cards one command at a time, and searches for the program that leaves the
 * maze with the fewest turns, then the fewest cards. planRun feeds the state and cursor that
 * planCommand returns into the next call until a command neither moves nor turns the turtle.
 * fewestCards searches over single moves and folds the path it finds into cards with cardsOf.
 * Nothing is kept between calls: all state travels in arguments and results.
 */
#include "rules/plan.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "rules/goal.h"
#include "rules/walls.h"

namespace rules {
namespace {

// The inverse of kindOf, left being counterclockwise. The search names cards with one and the run
// plays them with the other, so the two must agree.
Move moveOf(CardKind kind)
{
    return kind == CardKind::Forward ? Move::Forward
           : kind == CardKind::TurnLeft ? Move::CounterClockwise
                                        : Move::Clockwise;
}

CardKind kindOf(Move move)
{
    return move == Move::Forward ? CardKind::Forward
           : move == Move::CounterClockwise ? CardKind::TurnLeft
                                            : CardKind::TurnRight;
}

// The cursor on a command that exists, or past the last card.
Cursor settled(const Program &program, Cursor at)
{
    at.card = std::max(at.card, 0);
    at.done = std::max(at.done, 0);
    // A loop, since several cards in a row may be empty: with counts 2, 0, 1 the cursor {0, 2}
    // goes to {1, 0}, then {2, 0}. Commands done beyond a card's count are not carried into the
    // next card.
    while (static_cast<std::size_t>(at.card) < program.size() &&
           at.done >= program[static_cast<std::size_t>(at.card)].count)
        at = {at.card + 1, 0};
    return at;
}

// The first wall under the first probe point that meets one, in the order the replay phase asks.
int wallMet(const levels::Walls &walls, TurtleState s)
{
    int met = 0;
    probe(s.pen, s.heading, levels::gridStep, [&](std::int16_t x, std::int16_t y) {
        const std::vector<int> under = wallsAt(walls, x, y);
        // wallsAt answers in ascending order, so where walls overlap the lowest number is taken; 0
        // is kept for no wall met, and planCommand tests for it.
        if (!under.empty())
            met = under.front();
        return met != 0;
    });
    return met;
}

}  // namespace

TurtleState planStart(const levels::LevelDefinition &level) { return {penStart(level), Up}; }

Command planCommand(const levels::LevelDefinition &level, const Program &program, TurtleState state, Cursor at)
{
    Command c;
    c.at = settled(program, at);
    c.state = state;
    c.next = c.at;
    if (static_cast<std::size_t>(c.at.card) >= program.size())
        return c;  // End
    const Card &card = program[static_cast<std::size_t>(c.at.card)];
    if (card.kind != CardKind::Forward) {
        c.outcome = Outcome::Turned;
        c.state.heading = turned(state.heading, moveOf(card.kind));
        c.next = settled(program, {c.at.card, c.at.done + 1});
        return c;
    }
    if (const int wall = wallMet(level.muri, state)) {
        c.outcome = Outcome::Wall;
        c.wall = wall;
        return c;
    }
    // The walls were asked above, so the step is finished as one without a hit: no bounce, but
    // still the clamp at the board's edges.
    const Step s = detail::finish(state.pen, state.heading, false, Grid{});
    c.state.pen = s.pen;
    c.track = s.forward;
    c.next = settled(program, {c.at.card, c.at.done + 1});
    if (!insideExit(level.zonaUscita, s.pen.x, s.pen.y)) {
        c.outcome = Outcome::Moved;
        return c;
    }
    c.outcome = Outcome::Exit;
    // With a card of 5 and 2 commands already run, this is the third, so 5 - 3 = 2 are left over.
    c.leftInCard = card.count - (c.at.done + 1);
    c.unneededFrom = c.at.card + 1;
    return c;
}

std::vector<Command> planRun(const levels::LevelDefinition &level, const Program &program)
{
    std::vector<Command> run;
    TurtleState state = planStart(level);
    Cursor at;
    for (;;) {
        run.push_back(planCommand(level, program, state, at));
        const Command &c = run.back();
        // Wall, Exit and End stop the run; an empty program gives a single End. Moved and Turned
        // move the cursor on, so the loop comes to an end.
        if (c.outcome != Outcome::Moved && c.outcome != Outcome::Turned)
            return run;
        state = c.state;
        at = c.next;
    }
}

Program cardsOf(const std::vector<Move> &moves)
{
    Program program;
    for (Move m : moves) {
        const CardKind kind = kindOf(m);
        if (!program.empty() && program.back().kind == kind)
            ++program.back().count;
        else
            program.push_back({kind, 1});
    }
    return program;
}

std::vector<Move> movesOf(const Program &program)
{
    // A negative count gives no moves: without the max, its cast to size_t would ask for a huge
    // number of copies.
    std::vector<Move> moves;
    for (const Card &card : program)
        moves.insert(moves.end(), static_cast<std::size_t>(std::max(card.count, 0)), moveOf(card.kind));
    return moves;
}

int turnsIn(const Program &program)
{
    int turns = 0;
    for (const Card &card : program)
        if (card.kind != CardKind::Forward)
            turns += std::max(card.count, 0);
    return turns;
}

namespace {

// The last card's kind, or none before the first card.
constexpr int noCard = 3;

// The kind takes bits 0 and 1, the heading 2 and 3, y 4 to 19, and x those above. The casts to
// uint16_t keep a negative coordinate's sign from spreading over the other fields.
std::uint64_t cardStateKey(Pen p, Heading h, int kind)
{
    return (std::uint64_t{static_cast<std::uint16_t>(p.x)} << 20) |
           (std::uint64_t{static_cast<std::uint16_t>(p.y)} << 4) | (static_cast<std::uint64_t>(h) << 2) |
           static_cast<std::uint64_t>(kind);
}

// The best way known to a state: `from` is the key of the state before it and `move` what led
// here, so a route can be walked back to the entry marked `start`.
struct Reached {
    int turns = 0, cards = 0;
    std::uint64_t from = 0;
    bool start = false;
    Move move = Move::Forward;
    bool settled = false;
};

}  // namespace

std::optional<BestProgram> fewestCards(const levels::LevelDefinition &level, int limit)
{
    struct Open {
        int turns, cards;
        std::uint64_t key;
        Pen pen;
        Heading heading;
        int kind;
        bool operator>(const Open &o) const { return std::tie(turns, cards) > std::tie(o.turns, o.cards); }
    };
    std::unordered_map<std::uint64_t, Reached> reached;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    const Pen start = penStart(level);
    const std::uint64_t startKey = cardStateKey(start, Up, noCard);
    reached[startKey] = {0, 0, 0, true, Move::Forward, false};
    open.push({0, 0, startKey, start, Up, noCard});
    const auto offer = [&](const Open &from, Pen pen, Heading heading, Move move) {
        const int kind = static_cast<int>(kindOf(move));
        const int turns = from.turns + (move == Move::Forward ? 0 : 1);
        // A card is charged only when the kind changes, which is why the kind belongs to the
        // state: forward, forward, left brings the cards to 1, 1, 2. noCard equals no kind, so the
        // first move opens a card.
        const int cards = from.cards + (kind == from.kind ? 0 : 1);
        if (turns > limit)
            return;
        const std::uint64_t k = cardStateKey(pen, heading, kind);
        const auto [it, fresh] = reached.try_emplace(k);
        if (!fresh && std::tie(it->second.turns, it->second.cards) <= std::tie(turns, cards))
            return;
        it->second = {turns, cards, from.key, false, move, false};
        open.push({turns, cards, k, pen, heading, kind});
    };
    while (!open.empty()) {
        const Open s = open.top();
        open.pop();
        Reached &r = reached.at(s.key);
        // A state reached more cheaply is pushed again while its older entry stays in the queue;
        // that entry's cost no longer matches, and it is skipped here.
        if (r.settled || std::tie(r.turns, r.cards) != std::tie(s.turns, s.cards))
            continue;
        r.settled = true;
        // Costs never fall along a route, so the first exit state taken out is the best. Testing
        // before expanding also keeps routes from running on through the exit.
        if (insideExit(level.zonaUscita, s.pen.x, s.pen.y)) {
            std::vector<Move> moves;
            for (std::uint64_t k = s.key; !reached.at(k).start; k = reached.at(k).from)
                moves.push_back(reached.at(k).move);
            std::reverse(moves.begin(), moves.end());
            return BestProgram{s.turns, cardsOf(moves)};
        }
        if (const auto pen = cleanStep(level.muri, s.pen, s.heading))
            offer(s, *pen, s.heading, Move::Forward);
        for (Move m : {Move::Clockwise, Move::CounterClockwise})
            offer(s, s.pen, turned(s.heading, m), m);
    }
    return std::nullopt;
}

}  // namespace rules
