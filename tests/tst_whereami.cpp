// Where the turtle and the hand are: the cell of the turtle's grid, the walls around and what is
// left of the best way out (the fewest turns, then the fewest steps). The expected rows are counted
// by hand from the mazes' walls, as each row's comment shows.

#include <QTest>
#include <vector>

#include "gridmazes.h"
#include "levels/leveldefinition.h"
#include "rules/mazegenerator.h"
#include "rules/plan.h"
#include "rules/turtlesearch.h"
#include "rules/whereami.h"

using levels::levelDefinition;
using rules::Heading;
using rules::Pen;

Q_DECLARE_METATYPE(rules::Pen)
Q_DECLARE_METATYPE(rules::Heading)

namespace {

const levels::LevelDefinition &levelNamed(const QString &name)
{
    return name == "frame only"  ? gridmazes::frameOnly()
           : name == "boxed in" ? gridmazes::boxedIn()
                                : levelDefinition(name.toInt());
}

}  // namespace

class WhereAmITest : public QObject {
    Q_OBJECT
private slots:
    void cellOfAPoint_data();
    void cellOfAPoint();
    void turtlePlace_data();
    void turtlePlace();
    void wayLeftShrinksAlongTheBestProgram_data();
    void wayLeftShrinksAlongTheBestProgram();
    void handPlace_data();
    void handPlace();
};

void WhereAmITest::cellOfAPoint_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Cell c spans x 7 + 20 c to 26 + 20 c, row r y 19 + 20 r to 38 + 20 r; said from 1.
    QTest::newRow("the start of the first maze") << 337 << 449 << 22 << 17;
    QTest::newRow("the second maze's start, off the centres") << 216 << 256 << 12 << 11;
    QTest::newRow("a cell's first pixel") << 27 << 39 << 2 << 2;
    QTest::newRow("a cell's last pixel") << 26 << 38 << 1 << 1;
    QTest::newRow("the board's top left corner") << 0 << 0 << 1 << 1;
    QTest::newRow("the board's bottom right corner") << 376 << 488 << 23 << 18;
    QTest::newRow("off the board") << -500 << 30000 << 23 << 1;
}

void WhereAmITest::cellOfAPoint()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, row);
    QFETCH(int, column);
    QCOMPARE(rules::cellAt(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)), (rules::Cell{row, column}));
}

void WhereAmITest::turtlePlace_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<Pen>("pen");
    QTest::addColumn<Heading>("heading");
    QTest::addColumn<int>("row");  // the pen's cell, as cellOfAPoint counts it
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ahead");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("turns");  // -1: the way out not counted here
    QTest::addColumn<int>("steps");
    // One step up to row 20, a left turn, fifteen steps to x 37.
    QTest::newRow("frame only, the start") << "frame only" << Pen{337, 449} << rules::Up << 22 << 17 << false << false << false
                                           << 1 << 16;
    // Facing down: right (now left), fifteen steps to x 37, right (now up), one step.
    QTest::newRow("frame only, the start facing down") << "frame only" << Pen{337, 449} << rules::Down << 22 << 17 << false
                                                       << false << false << 2 << 16;
    // Label3 (x 368) is 11 pixels right of x 357: ahead when facing right, on the left facing
    // down. Facing right: left twice (up, a step, left) and sixteen steps; facing down: right
    // (now left), sixteen steps to x 37, right (now up), one step up into the exit.
    QTest::newRow("frame only, by the right edge") << "frame only" << Pen{357, 449} << rules::Right << 22 << 18 << true << false
                                                   << false << 2 << 17;
    QTest::newRow("frame only, by the right edge facing down") << "frame only" << Pen{357, 449} << rules::Down << 22 << 18
                                                               << false << true << false << 2 << 17;
    QTest::newRow("boxed in, the start") << "boxed in" << Pen{337, 449} << rules::Up << 22 << 17 << true << true << true << 4
                                         << 18;
    QTest::newRow("boxed in, the start facing down") << "boxed in" << Pen{337, 449} << rules::Down << 22 << 17 << false << true
                                                     << true << 2 << 18;
    QTest::newRow("frame only, in the exit") << "frame only" << Pen{37, 429} << rules::Left << 21 << 2 << false << false
                                             << false << 0 << 0;
    // The first maze: Label19 (x 264 to 269 1/3, y from 336) is 8 pixels left of x 277.
    QTest::newRow("first maze, Label19 ahead") << "1" << Pen{277, 449} << rules::Left << 22 << 14 << true << false << false
                                               << -1 << -1;
    // From x 97 on row y 409 two clear steps left reach x 57, inside the exit (x 0 to 57);
    // Label21 (y 392 to 397 1/3, x 72 to 153) is on the right, above.
    QTest::newRow("first maze, before the exit") << "1" << Pen{97, 409} << rules::Left << 20 << 5 << false << false << true
                                                 << 0 << 2;
    QTest::newRow("first maze, before the exit facing up") << "1" << Pen{97, 409} << rules::Up << 20 << 5 << true << false
                                                           << false << 1 << 2;
    QTest::newRow("first maze, before the exit facing right") << "1" << Pen{97, 409} << rules::Right << 20 << 5 << false << true
                                                              << false << 2 << 2;
    // A row lower (y 449, below the exit's 441) the way is two steps left and one up, one turn.
    QTest::newRow("first maze, below the exit") << "1" << Pen{97, 449} << rules::Left << 22 << 5 << false << false << false
                                                << 1 << 3;
}

void WhereAmITest::turtlePlace()
{
    QFETCH(QString, level);
    QFETCH(Pen, pen);
    QFETCH(Heading, heading);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, ahead);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(int, turns);
    QFETCH(int, steps);
    const rules::TurtlePlace place = rules::turtlePlace(levelNamed(level), {pen, heading});
    QCOMPARE(place.cell, (rules::Cell{row, column}));
    QCOMPARE(place.walls, (rules::WallsAround{ahead, left, right}));
    QVERIFY(place.left);
    if (turns < 0) {
        // A wall ahead: whatever the way, it begins with a turn.
        QVERIFY(place.left->turns >= 1);
        return;
    }
    QCOMPARE(*place.left, (rules::WayLeft{turns, steps}));
}

void WhereAmITest::wayLeftShrinksAlongTheBestProgram_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("number");
    QTest::newRow("frame only") << "frame only" << 0;
    QTest::newRow("boxed in") << "boxed in" << 0;
    for (int n : {1, 2, 3})
        QTest::addRow("%s", levelDefinition(n).windowName) << QString::number(n) << 0;
    for (int n : {4, 17, 4711, 250000})
        QTest::addRow("maze %d", n) << QString() << n;
}

void WhereAmITest::wayLeftShrinksAlongTheBestProgram()
{
    // Along a route with the fewest turns and, with them, the fewest moves, each command takes
    // one turn or one step off what is left, down to nothing in the exit.
    QFETCH(QString, level);
    QFETCH(int, number);
    const rules::GridMaze generated = number ? rules::generatedMaze(number) : rules::GridMaze{};
    const levels::LevelDefinition &def = number ? generated.level : levelNamed(level);
    const auto start = rules::wayLeft(def, rules::planStart(def));
    QVERIFY(start);
    QCOMPARE(start->turns, def.rotazioniObiettivo);
    const auto best = rules::fewestCards(def);
    QVERIFY(best);
    const std::vector<rules::Command> run = rules::planRun(def, best->program);
    // The best program has the fewest turns; with them, it may take more steps, never fewer.
    int steps = 0;
    for (const rules::Command &c : run)
        steps += c.outcome != rules::Outcome::Turned;
    QVERIFY(steps >= start->steps);
    rules::WayLeft left = *start;
    for (const rules::Command &c : run) {
        const auto after = rules::wayLeft(def, c.state);
        QVERIFY(after);
        if (c.outcome == rules::Outcome::Turned)
            QCOMPARE(after->turns, left.turns - 1);
        else
            QCOMPARE(after->turns, left.turns);
        left = *after;
    }
    QCOMPARE(left, (rules::WayLeft{0, 0}));
}

void WhereAmITest::handPlace_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("row");  // the point's cell, as cellOfAPoint counts it
    QTest::addColumn<int>("column");
    QTest::addColumn<Pen>("node");
    QTest::addColumn<int>("steps");  // -1: none; -2: no more than the turtle's fewest-turn way
    // The nodes lie on the pen's lattice through its start: x 17 + 20 k, y 9 + 20 k on the first
    // maze and the grid mazes. The hand turns for free: one up and fifteen left.
    QTest::newRow("frame only, by the start") << "frame only" << 330 << 440 << 22 << 17 << Pen{337, 449} << 16;
    QTest::newRow("frame only, in the exit") << "frame only" << 20 << 420 << 21 << 1 << Pen{17, 429} << 0;
    // Boxed in, the hand too goes down, left and up: eighteen steps.
    QTest::newRow("boxed in, on the start") << "boxed in" << 337 << 449 << 22 << 17 << Pen{337, 449} << 18;
    // Two clear steps left of x 97 on y 409 (see the turtle's rows).
    QTest::newRow("first maze, before the exit") << "1" << 100 << 412 << 20 << 5 << Pen{97, 409} << 2;
    // The node x 77, y 209 lies on Label9 (x 72 to 77, y 168 to 393).
    QTest::newRow("first maze, on Label9") << "1" << 76 << 210 << 10 << 4 << Pen{77, 209} << -1;
    // The second maze's lattice runs through its start, x 216, y 256.
    QTest::newRow("second maze, by its start") << "2" << 210 << 250 << 12 << 11 << Pen{216, 256} << -2;
}

void WhereAmITest::handPlace()
{
    QFETCH(QString, level);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(Pen, node);
    QFETCH(int, steps);
    const levels::LevelDefinition &def = levelNamed(level);
    const rules::HandPlace place = rules::handPlace(def, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    QCOMPARE(place.cell, (rules::Cell{row, column}));
    QCOMPARE(place.node, node);
    if (steps == -1) {
        QVERIFY(!place.steps);
        return;
    }
    QVERIFY(place.steps);
    if (steps >= 0) {
        QCOMPARE(*place.steps, steps);
        return;
    }
    // Free of turns, the hand's way is never longer than the turtle's fewest-turn one.
    const auto turtle = rules::wayLeft(def, rules::planStart(def));
    QVERIFY(turtle);
    QVERIFY(*place.steps <= turtle->steps);
}

QTEST_GUILESS_MAIN(WhereAmITest)
#include "tst_whereami.moc"
