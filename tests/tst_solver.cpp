// The targets of the three mazes follow from their walls and the turtle's rules: a search over
// (pen, heading) with the game's own step, wall test and goal test finds them as the fewest turns.

#include <QTest>
#include <algorithm>

#include "levels/leveldefinition.h"
#include "rules/goal.h"
#include "rules/walls.h"
#include "turtlesearch.h"

using levels::levelDefinition;

namespace {

// Replays a route with the game's rules, checking every step against the walls as it goes.
struct Replayed {
    rules::Pen pen;
    int rotations = 0;
    bool touchedWall = false;
    bool stoppedEarly = false;  // entered the exit before the last move
};

Replayed replayRoute(const levels::LevelDefinition &level, const search::Route &route)
{
    Replayed out{search::penStart(level)};
    rules::Heading heading = rules::Up;
    for (std::size_t i = 0; i < route.moves.size(); ++i) {
        if (rules::insideExit(level.zonaUscita, out.pen.x, out.pen.y))
            out.stoppedEarly = true;
        switch (route.moves[i]) {
        case search::Move::Forward:
            out.pen = rules::step(out.pen, heading, rules::Grid{}, [&](std::int16_t x, std::int16_t y) {
                          out.touchedWall = out.touchedWall || rules::onAnyWall(level.muri, x, y);
                          return rules::onAnyWall(level.muri, x, y);
                      }).pen;
            break;
        case search::Move::Clockwise:
            heading = static_cast<rules::Heading>(rules::nextInCycle(rules::clockwise, heading));
            ++out.rotations;
            break;
        case search::Move::CounterClockwise:
            heading = static_cast<rules::Heading>(rules::nextInCycle(rules::counterClockwise, heading));
            ++out.rotations;
            break;
        }
    }
    return out;
}

}  // namespace

class SolverTest : public QObject {
    Q_OBJECT
private slots:
    void fewestTurnsWithoutBumpEqualTheTarget_data();
    void fewestTurnsWithoutBumpEqualTheTarget();
    void penStartsAtTheMarkers_data();
    void penStartsAtTheMarkers();
    void stepTouchingAWallIsNotClean();
    void bestProgramIsAFewestRouteNearestTheChild_data();
    void bestProgramIsAFewestRouteNearestTheChild();
};

void SolverTest::fewestTurnsWithoutBumpEqualTheTarget_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("turns");
    QTest::newRow("first maze") << 1 << 10;
    QTest::newRow("second maze") << 2 << 11;
    QTest::newRow("third maze") << 3 << 16;
}

void SolverTest::fewestTurnsWithoutBumpEqualTheTarget()
{
    QFETCH(int, level);
    QFETCH(int, turns);
    const levels::LevelDefinition &def = levelDefinition(level);
    const auto route = search::fewestRotations(def);
    QVERIFY(route);
    QCOMPARE(route->rotations, turns);
    QCOMPARE(def.rotazioniObiettivo, turns);
    // One turn fewer is not enough, and the route found really is a clean way out.
    QVERIFY(!search::routeWithRotations(def, turns - 1));
    const Replayed played = replayRoute(def, *route);
    QCOMPARE(played.rotations, turns);
    QVERIFY(!played.touchedWall);
    QVERIFY(!played.stoppedEarly);
    QVERIFY(rules::insideExit(def.zonaUscita, played.pen.x, played.pen.y));
}

void SolverTest::bestProgramIsAFewestRouteNearestTheChild_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("extra");  // the child's turns over the fewest; with more, it bumped
    for (int level : {1, 2, 3}) {
        QTest::addRow("%s, the child at the fewest", levelDefinition(level).windowName) << level << 0;
        QTest::addRow("%s, the child two turns over", levelDefinition(level).windowName) << level << 2;
    }
}

void SolverTest::bestProgramIsAFewestRouteNearestTheChild()
{
    QFETCH(int, level);
    QFETCH(int, extra);
    const levels::LevelDefinition &def = levelDefinition(level);
    const int fewest = def.rotazioniObiettivo;
    const auto child = search::routeWithRotations(def, fewest + extra, extra ? search::Bumps::Allowed
                                                                              : search::Bumps::Forbidden);
    QVERIFY(child);
    const std::vector<rules::Pen> near = rules::penTrail(def, child->moves);
    QCOMPARE(near.size(), static_cast<std::size_t>(std::count(child->moves.begin(), child->moves.end(),
                                                               search::Move::Forward)) + 1);
    const auto best = rules::closestRoute(def, fewest, near);
    QVERIFY(best);
    const Replayed played = replayRoute(def, *best);
    QCOMPARE(played.rotations, fewest);
    QVERIFY(!played.touchedWall);
    QVERIFY(!played.stoppedEarly);
    QVERIFY(rules::insideExit(def.zonaUscita, played.pen.x, played.pen.y));
    // Nearest: a child at the fewest is shown its own way; no other fewest route the search
    // proves with strays less from the child's.
    const auto offRoute = [&](const search::Route &r) {
        int off = 0;
        for (rules::Pen p : rules::penTrail(def, r.moves))
            off += std::find(near.begin(), near.end(), p) == near.end();
        return off;
    };
    if (extra == 0)
        QCOMPARE(offRoute(*best), 0);
    QVERIFY(offRoute(*best) <= offRoute(*search::fewestRotations(def)));
}

void SolverTest::penStartsAtTheMarkers_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("first maze, bottom-right rule") << 1 << 337 << 449;
    QTest::newRow("second maze, fixed point") << 2 << 216 << 256;
    QTest::newRow("third maze, bottom-right rule") << 3 << 337 << 449;
}

void SolverTest::penStartsAtTheMarkers()
{
    QFETCH(int, level);
    QFETCH(int, x);
    QFETCH(int, y);
    const rules::Pen start = search::penStart(levelDefinition(level));
    QCOMPARE(int{start.x}, x);
    QCOMPARE(int{start.y}, y);
}

void SolverTest::stepTouchingAWallIsNotClean()
{
    // From the first maze's start up is clear; one column further right, the probe meets Label3
    // (left edge 368) at its twelfth point.
    const levels::LevelDefinition &def = levelDefinition(1);
    const rules::Pen start = search::penStart(def);
    const auto up = search::cleanStep(def.muri, start, rules::Up);
    QVERIFY(up);
    QCOMPARE(*up, (rules::Pen{337, 429}));
    QVERIFY(search::cleanStep(def.muri, start, rules::Right));
    QVERIFY(!search::cleanStep(def.muri, {357, 449}, rules::Right));
}

QTEST_GUILESS_MAIN(SolverTest)
#include "tst_solver.moc"
