// The plan mode's rules: a program of cards run command by command, stopping before a step that
// would meet a wall, and the best program (the fewest turns, then the fewest cards), checked
// against a search of this test's own that takes whole cards as its moves.

#include <QTest>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "levels/gridmaze.h"
#include "levels/leveldefinition.h"
#include "rules/goal.h"
#include "rules/mazegenerator.h"
#include "rules/plan.h"
#include "rules/turtlesearch.h"
#include "rules/walls.h"

using levels::levelDefinition;
using rules::Card;
using rules::CardKind;
using rules::Cursor;
using rules::Heading;
using rules::Outcome;
using rules::Pen;
using rules::Program;

Q_DECLARE_METATYPE(rules::Program)
Q_DECLARE_METATYPE(rules::Pen)
Q_DECLARE_METATYPE(rules::Heading)
Q_DECLARE_METATYPE(rules::Outcome)
Q_DECLARE_METATYPE(rules::CardKind)
Q_DECLARE_METATYPE(rules::Cursor)

namespace {

constexpr Card forward(int n = 1) { return {CardKind::Forward, n}; }
constexpr Card left(int n = 1) { return {CardKind::TurnLeft, n}; }
constexpr Card right(int n = 1) { return {CardKind::TurnRight, n}; }

// A grid maze with the frame only: the way out from the start (column 16, row 21, at 337, 449) is
// one step up to row 20 (y 429), a left turn and fifteen steps to column 1 (x 37), the first
// inside the exit (x 0 to 45, y 382 to 441).
const levels::LevelDefinition &frameOnly()
{
    static const levels::LevelDefinition level = levels::gridLevel({}, levels::Animal::Dog, 4, "4", 1);
    return level;
}

// No wall at all, so that the frame clamp shows: nothing stops a step at the board's edge.
const levels::LevelDefinition &noWalls()
{
    static const levels::LevelDefinition level = [] {
        levels::LevelDefinition l = levelDefinition(1);
        for (levels::Wall &w : l.muri)
            w = {w.index, -100, -100, 0, 0};
        return l;
    }();
    return level;
}

// The start boxed in on three sides (a wall above row 21 from column 2 on, and on both sides of
// the start's cell): the way out is a half turn, one step down to row 22, right (now left),
// fifteen steps to column 1, right (now up) and two steps up into the exit: four turns, six cards
// (the half turn is one card of two), eighteen steps.
const levels::LevelDefinition &boxedIn()
{
    static const std::vector<levels::GridWall> walls{{true, 21, 2, 18}, {false, 16, 21, 22}, {false, 17, 21, 22}};
    static const levels::LevelDefinition level = levels::gridLevel(walls, levels::Animal::Dog, 4, "4", 4);
    return level;
}

const levels::LevelDefinition &levelNamed(const QString &name)
{
    return name == "frame only" ? frameOnly() : name == "boxed in" ? boxedIn() : name == "no walls" ? noWalls() : levelDefinition(name.toInt());
}

// The fewest (turns, cards) by a search of whole cards: for each number of turns in turn, every
// (pen, heading, last card's kind) with its fewest cards. A turn card of one to three quarter
// turns comes from a state of fewer turns, always complete by then; a forward card of any length
// from a state of the same turns that a turn card ended (or the start). Four quarter turns the
// same way would only come back with four turns more, so no card turns more than three.
struct Fewest {
    int turns = -1, cards = -1;
};

Fewest fewestByCards(const levels::LevelDefinition &level, int limit = 40)
{
    const auto key = [](Pen p, int heading, int kind) {
        return (std::uint64_t{static_cast<std::uint16_t>(p.x)} << 24) |
               (std::uint64_t{static_cast<std::uint16_t>(p.y)} << 8) | static_cast<std::uint64_t>(heading * 4 + kind);
    };
    struct Entry {
        Pen pen;
        int heading, kind, cards;
    };
    enum { Fwd = 0, TurnL = 1, TurnR = 2, None = 3 };
    const auto inExit = [&](Pen p) { return rules::insideExit(level.zonaUscita, p.x, p.y); };
    const Pen start = rules::penStart(level);
    if (inExit(start))
        return {0, 0};
    // Headings as the game numbers them (0 up, 1 down, 2 right, 3 left); the quarter turn to the
    // left of each, and to the right, read from the compass.
    constexpr int toLeft[4] = {3, 2, 0, 1};
    constexpr int toRight[4] = {2, 3, 1, 0};
    std::vector<std::unordered_map<std::uint64_t, Entry>> layers;
    const auto offer = [&](std::unordered_map<std::uint64_t, Entry> &layer, Entry e) {
        const auto [it, fresh] = layer.try_emplace(key(e.pen, e.heading, e.kind), e);
        if (!fresh && e.cards < it->second.cards)
            it->second = e;
    };
    for (int t = 0; t <= limit; ++t) {
        auto &layer = layers.emplace_back();
        if (t == 0)
            offer(layer, {start, 0, None, 0});
        std::vector<Entry> turnEnded;
        for (int c = 1; c <= 3 && c <= t; ++c) {
            for (const auto &[k, e] : layers[static_cast<std::size_t>(t - c)]) {
                if (e.kind == Fwd && inExit(e.pen))
                    continue;
                for (int kind : {TurnL, TurnR}) {
                    if (e.kind == kind)
                        continue;
                    int h = e.heading;
                    for (int i = 0; i < c; ++i)
                        h = kind == TurnL ? toLeft[h] : toRight[h];
                    offer(layer, {e.pen, h, kind, e.cards + 1});
                }
            }
        }
        for (const auto &[k, e] : layer)
            turnEnded.push_back(e);
        Fewest best;
        for (const Entry &e : turnEnded) {
            Pen p = e.pen;
            while (const auto next = rules::cleanStep(level.muri, p, static_cast<Heading>(e.heading))) {
                p = *next;
                offer(layer, {p, e.heading, Fwd, e.cards + 1});
                if (inExit(p)) {
                    if (best.cards < 0 || e.cards + 1 < best.cards)
                        best = {t, e.cards + 1};
                    break;
                }
            }
        }
        if (best.turns >= 0)
            return best;
    }
    return {};
}

}  // namespace

class PlanRulesTest : public QObject {
    Q_OBJECT
private slots:
    void oneCommand_data();
    void oneCommand();
    void wholeRun_data();
    void wholeRun();
    void cardsAreRunsOfOneMove();
    void bestProgramHasTheFewestTurnsThenCards_data();
    void bestProgramHasTheFewestTurnsThenCards();
};

void PlanRulesTest::oneCommand_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<Pen>("pen");
    QTest::addColumn<Heading>("heading");
    QTest::addColumn<CardKind>("card");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Pen>("after");
    QTest::addColumn<Heading>("headingAfter");
    QTest::addColumn<Pen>("trackFrom");  // (0, 0): no track
    QTest::addColumn<int>("wall");
    // The first maze's start: up is clear (Label18 is 180 pixels above).
    QTest::newRow("a clear step up") << "1" << Pen{337, 449} << rules::Up << CardKind::Forward << Outcome::Moved
                                     << Pen{337, 429} << rules::Up << Pen{337, 449} << 0;
    // One column right, the probe meets Label3 (left edge 368) at its twelfth point: the turtle stays.
    QTest::newRow("the frame ahead: stays") << "1" << Pen{357, 449} << rules::Right << CardKind::Forward
                                           << Outcome::Wall << Pen{357, 449} << rules::Right << Pen{} << 3;
    // Label19 runs down from y 336 at x 264 to 269 1/3: from x 277 facing left the probe meets it.
    QTest::newRow("a maze wall ahead: stays") << "1" << Pen{277, 449} << rules::Left << CardKind::Forward
                                             << Outcome::Wall << Pen{277, 449} << rules::Left << Pen{} << 19;
    // No wall: at y 15 facing up the clamp first moves the pen down a step, so it draws from
    // y 35 and ends where it was.
    QTest::newRow("the frame clamp at the top") << "no walls" << Pen{40, 15} << rules::Up << CardKind::Forward
                                               << Outcome::Moved << Pen{40, 15} << rules::Up << Pen{40, 35} << 0;
    QTest::newRow("the frame clamp at the right") << "no walls" << Pen{360, 100} << rules::Right
                                                 << CardKind::Forward << Outcome::Moved << Pen{360, 100}
                                                 << rules::Right << Pen{340, 100} << 0;
    QTest::newRow("left of up is left") << "1" << Pen{337, 449} << rules::Up << CardKind::TurnLeft << Outcome::Turned
                                       << Pen{337, 449} << rules::Left << Pen{} << 0;
    QTest::newRow("right of up is right") << "1" << Pen{337, 449} << rules::Up << CardKind::TurnRight
                                         << Outcome::Turned << Pen{337, 449} << rules::Right << Pen{} << 0;
    QTest::newRow("right of left is up") << "1" << Pen{337, 449} << rules::Left << CardKind::TurnRight
                                        << Outcome::Turned << Pen{337, 449} << rules::Up << Pen{} << 0;
    QTest::newRow("a turn next to a wall") << "1" << Pen{357, 449} << rules::Right << CardKind::TurnLeft
                                          << Outcome::Turned << Pen{357, 449} << rules::Up << Pen{} << 0;
    // The frame-only grid maze: from column 2 of row 20 one step left is column 1, in the exit.
    QTest::newRow("into the exit") << "frame only" << Pen{57, 429} << rules::Left << CardKind::Forward
                                   << Outcome::Exit << Pen{37, 429} << rules::Left << Pen{57, 429} << 0;
    // The first maze's exit is x 0 to 57: the pen reaches it at x 57 already.
    QTest::newRow("into the first maze's exit") << "1" << Pen{77, 409} << rules::Left << CardKind::Forward
                                                << Outcome::Exit << Pen{57, 409} << rules::Left << Pen{77, 409} << 0;
}

void PlanRulesTest::oneCommand()
{
    QFETCH(QString, level);
    QFETCH(Pen, pen);
    QFETCH(Heading, heading);
    QFETCH(CardKind, card);
    QFETCH(Outcome, outcome);
    QFETCH(Pen, after);
    QFETCH(Heading, headingAfter);
    QFETCH(Pen, trackFrom);
    QFETCH(int, wall);
    const Program program{{card, 2}};
    const rules::Command c = rules::planCommand(levelNamed(level), program, {pen, heading}, {0, 0});
    QCOMPARE(c.outcome, outcome);
    QCOMPARE(c.at, (Cursor{0, 0}));
    QCOMPARE(c.state.pen, after);
    QCOMPARE(c.state.heading, headingAfter);
    QCOMPARE(c.wall, wall);
    QCOMPARE(c.track.has_value(), trackFrom != Pen{});
    if (c.track)
        QCOMPARE(*c.track, (rules::Segment{trackFrom, after}));
    // A wall holds the run on the same command; anything else goes on to the card's second.
    QCOMPARE(c.next, (outcome == Outcome::Wall ? Cursor{0, 0} : Cursor{0, 1}));
}

void PlanRulesTest::wholeRun_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<Program>("program");
    QTest::addColumn<Outcome>("outcome");   // how the run ends
    QTest::addColumn<Cursor>("at");         // on which command
    QTest::addColumn<Pen>("pen");           // the turtle there
    QTest::addColumn<int>("commands");      // commands run, the one that stopped it included
    QTest::addColumn<int>("leftInCard");
    QTest::addColumn<int>("unneededFrom");
    QTest::newRow("the way out") << "frame only" << Program{forward(), left(), forward(15)} << Outcome::Exit
                                 << Cursor{2, 14} << Pen{37, 429} << 17 << 0 << 3;
    QTest::newRow("steps and cards after the exit")
        << "frame only" << Program{forward(), left(), forward(20), right(2), forward()} << Outcome::Exit
        << Cursor{2, 14} << Pen{37, 429} << 17 << 5 << 3;
    // Right, one step to x 357, and the second step would meet Label3: the run stops on card 1's
    // second command, the turtle where the first left it.
    QTest::newRow("the first card meets a wall") << "1" << Program{right(), forward(3), left()} << Outcome::Wall
                                                  << Cursor{1, 1} << Pen{357, 449} << 3 << 0 << 0;
    QTest::newRow("the program ends short") << "1" << Program{forward(2)} << Outcome::End << Cursor{1, 0}
                                            << Pen{337, 409} << 3 << 0 << 0;
    QTest::newRow("an empty program") << "1" << Program{} << Outcome::End << Cursor{0, 0} << Pen{337, 449} << 1 << 0
                                      << 0;
    QTest::newRow("a card of no commands is passed over")
        << "frame only" << Program{forward(), left(0), left(), forward(0), forward(15)} << Outcome::Exit
        << Cursor{4, 14} << Pen{37, 429} << 17 << 0 << 5;
    // Two runs of the same card side by side are still two cards.
    QTest::newRow("a run split in two") << "frame only" << Program{forward(), left(), forward(5), forward(10)}
                                        << Outcome::Exit << Cursor{3, 9} << Pen{37, 429} << 17 << 0 << 4;
}

void PlanRulesTest::wholeRun()
{
    QFETCH(QString, level);
    QFETCH(Program, program);
    QFETCH(Outcome, outcome);
    QFETCH(Cursor, at);
    QFETCH(Pen, pen);
    QFETCH(int, commands);
    QFETCH(int, leftInCard);
    QFETCH(int, unneededFrom);
    const levels::LevelDefinition &def = levelNamed(level);
    const std::vector<rules::Command> run = rules::planRun(def, program);
    QCOMPARE(static_cast<int>(run.size()), commands);
    const rules::Command &last = run.back();
    QCOMPARE(last.outcome, outcome);
    QCOMPARE(last.at, at);
    QCOMPARE(last.state.pen, pen);
    QCOMPARE(last.leftInCard, leftInCard);
    QCOMPARE(last.unneededFrom, unneededFrom);
    // Command by command, the run is the same: each goes on where the one before left the turtle.
    rules::TurtleState state = rules::planStart(def);
    Cursor cursor;
    for (const rules::Command &c : run) {
        const rules::Command again = rules::planCommand(def, program, state, cursor);
        QCOMPARE(again.outcome, c.outcome);
        QCOMPARE(again.state, c.state);
        state = again.state;
        cursor = again.next;
    }
    // Passo after a wall meets it again, and the turtle stays.
    if (outcome == Outcome::Wall) {
        const rules::Command again = rules::planCommand(def, program, last.state, last.next);
        QCOMPARE(again.outcome, Outcome::Wall);
        QCOMPARE(again.state, last.state);
    }
}

void PlanRulesTest::cardsAreRunsOfOneMove()
{
    using rules::Move;
    const std::vector<Move> moves{Move::Forward, Move::Forward, Move::CounterClockwise, Move::Clockwise,
                                  Move::Clockwise, Move::Forward};
    const Program cards{forward(2), left(), right(2), forward()};
    QCOMPARE(rules::cardsOf(moves), cards);
    QCOMPARE(rules::movesOf(cards), moves);
    QCOMPARE(rules::turnsIn(cards), 3);
    QVERIFY(rules::cardsOf({}).empty());
}

void PlanRulesTest::bestProgramHasTheFewestTurnsThenCards_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("number");  // a generated maze's, or 0
    QTest::newRow("frame only") << "frame only" << 0;
    QTest::newRow("boxed in") << "boxed in" << 0;
    for (int n : {1, 2, 3})
        QTest::addRow("%s", levelDefinition(n).windowName) << QString::number(n) << 0;
    std::vector<int> numbers;
    for (int n = rules::firstGeneratedMaze; n <= 60; ++n)
        numbers.push_back(n);
    numbers.insert(numbers.end(), {4711, 250000, 999999});
    for (int n : numbers)
        QTest::addRow("maze %d", n) << QString() << n;
}

void PlanRulesTest::bestProgramHasTheFewestTurnsThenCards()
{
    QFETCH(QString, level);
    QFETCH(int, number);
    const rules::GridMaze generated = number ? rules::generatedMaze(number) : rules::GridMaze{};
    const levels::LevelDefinition &def = number ? generated.level : levelNamed(level);
    const auto best = rules::fewestCards(def);
    QVERIFY(best);
    const Fewest fewest = fewestByCards(def);
    QVERIFY(fewest.turns >= 0);
    QCOMPARE(best->rotations, fewest.turns);
    QCOMPARE(static_cast<int>(best->program.size()), fewest.cards);
    // The turns are the maze's proven minimum.
    QCOMPARE(best->rotations, def.rotazioniObiettivo);
    if (level == "frame only")
        QCOMPARE(best->program, (Program{forward(), left(), forward(15)}));
    if (level == "boxed in") {
        QCOMPARE(best->program.size(), std::size_t{6});
        QCOMPARE(best->program[0].count, 2);
        QCOMPARE(best->program.back(), forward(2));
    }
    // The program itself runs to the exit on its last command, with nothing left over.
    QCOMPARE(rules::turnsIn(best->program), best->rotations);
    for (std::size_t i = 1; i < best->program.size(); ++i)
        QVERIFY(best->program[i].kind != best->program[i - 1].kind);
    const std::vector<rules::Command> run = rules::planRun(def, best->program);
    QCOMPARE(run.back().outcome, Outcome::Exit);
    QCOMPARE(run.back().leftInCard, 0);
    QCOMPARE(run.back().unneededFrom, static_cast<int>(best->program.size()));
}

QTEST_GUILESS_MAIN(PlanRulesTest)
#include "tst_planrules.moc"
