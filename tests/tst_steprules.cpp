// The turtle's rules as plain functions: the step (probe, bounce, clamp, advance), the heading
// cycles, the rotation counter, the wall test with its messages and the goal test.

#include <QTest>
#include <vector>

#include "levels/leveldefinition.h"
#include "rules/goal.h"
#include "rules/heading.h"
#include "rules/step.h"
#include "rules/walls.h"
#include "window/form/text.h"

using rules::Heading;
using rules::Pen;
using rules::Segment;

// Calls the rules functions directly with plain values, without a window, and compares what they
// return. The step cases go through stepAgainst, which stands one rectangle in for the maze and
// records the points asked about, so the walk is checked as well as its result. The wall and exit
// cases read the level definitions instead, and so depend on the coordinates stored there. Test
// functions take their rows from the function of the same name ending in _data, except the one
// with a wall exactly one step ahead, which feeds the pen of one step into the next.
Q_DECLARE_METATYPE(rules::Pen)
Q_DECLARE_METATYPE(rules::Heading)
Q_DECLARE_METATYPE(levels::RectF)

using Visible = std::array<bool, 4>;

namespace {

// A step against one wall rectangle, remembering every probe point asked.
struct Probed {
    rules::Step step;
    // In the order asked, with the point that hit the wall as the last entry.
    std::vector<Pen> asked;
};

// Runs one step on a default Grid, whose step length and limits the expected numbers in the rows
// rely on: step 20, right limit 360, bottom limit 480. Changing those defaults means reworking the
// rows.
Probed stepAgainst(Pen pen, Heading heading, levels::RectF wall)
{
    Probed out;
    out.step = rules::step(pen, heading, rules::Grid{}, [&](std::int16_t x, std::int16_t y) {
        // Recorded before the wall test, so a hit counts as a probe too; the expected probe counts
        // include it.
        out.asked.push_back({x, y});
        return rules::contains(wall, x, y);
    });
    return out;
}

// Covers only -100 to -99 in both directions, which no walk in the rows reaches, so the step runs
// its full 20 probes.
constexpr levels::RectF nowhere{-100, -100, 1, 1};
// The wall message without any ending, expected for walls 1, 6, 8 and 16.
const QString plain = QStringLiteral("qui devi ruotare!");

}  // namespace

class StepRulesTest : public QObject {
    Q_OBJECT
private slots:
    void stepProbesBouncesClampsAndAdvances_data();
    void stepProbesBouncesClampsAndAdvances();
    void wallExactlyOneStepAheadIsSeenOnlyByTheNextStep();
    void turnFollowsTheCycleString_data();
    void turnFollowsTheCycleString();
    void lowestVisibleMarkerIsTheHeading_data();
    void lowestVisibleMarkerIsTheHeading();
    void counterCountsAndStopsAtTheLimit_data();
    void counterCountsAndStopsAtTheLimit();
    void wallEdgesAreInclusive_data();
    void wallEdgesAreInclusive();
    void wallsUnderAPointInAscendingOrder_data();
    void wallsUnderAPointInAscendingOrder();
    void wallMessageDependsOnTheWallNumber_data();
    void wallMessageDependsOnTheWallNumber();
    void exitEdgesAreInclusive_data();
    void exitEdgesAreInclusive();
    void praiseOnlyForExactlyTheTarget_data();
    void praiseOnlyForExactlyTheTarget();
};

// A bounce moves the pen back two steps before the forward segment is drawn, a clamp only one, so
// a clamped pen ends where it stood. The probe count tells a walk cut short by a wall from one
// that ran all 20 points.
void StepRulesTest::stepProbesBouncesClampsAndAdvances_data()
{
    QTest::addColumn<Pen>("pen");
    QTest::addColumn<Heading>("heading");
    QTest::addColumn<levels::RectF>("wall");
    QTest::addColumn<int>("probes");  // how many points the walk asked
    QTest::addColumn<bool>("bounced");
    QTest::addColumn<Pen>("from");    // the forward segment
    QTest::addColumn<Pen>("to");

    const levels::RectF wallAt112{112, 50, 20, 20};
    // Worked example: hit at x 112 (the 13th point), back two steps, forward one.
    QTest::newRow("right into a wall") << Pen{100, 60} << rules::Right << wallAt112 << 13 << true << Pen{60, 60}
                                       << Pen{80, 60};
    QTest::newRow("right, clear") << Pen{100, 60} << rules::Right << nowhere << 20 << false << Pen{100, 60}
                                  << Pen{120, 60};
    // The rectangle's right edge is 100 + 31 = 131 and counts as wall, so the walk asks 140 down
    // to 131, ten points.
    QTest::newRow("left into a wall") << Pen{140, 60} << rules::Left << levels::RectF{100, 50, 31, 20} << 10
                                      << true << Pen{180, 60} << Pen{160, 60};
    // The bottom edge is 70 + 25 = 95, so 100 down to 95 makes six points.
    QTest::newRow("up into a wall") << Pen{60, 100} << rules::Up << levels::RectF{50, 70, 20, 25} << 6 << true
                                    << Pen{60, 140} << Pen{60, 120};
    // The wall's top, 119, is the last of the 20 points from 100 to 119. A full probe count can
    // therefore still end in a bounce.
    QTest::newRow("down into a wall") << Pen{60, 100} << rules::Down << levels::RectF{50, 119, 20, 5} << 20
                                      << true << Pen{60, 60} << Pen{60, 80};
    // The first point asked is the pen's own position, so the walk stops after one probe and
    // bounces as from any other hit.
    QTest::newRow("pen already in a wall") << Pen{100, 60} << rules::Right << levels::RectF{95, 55, 10, 10} << 1
                                           << true << Pen{60, 60} << Pen{80, 60};
    // The clamps: x >= limiteX and y >= limiteY on the right and bottom, passo >= x and passo >= y
    // on the left and top.
    QTest::newRow("right at limiteX stands still") << Pen{360, 60} << rules::Right << nowhere << 20 << false
                                                   << Pen{340, 60} << Pen{360, 60};
    // The limit is compared with the position before the step, not after it: 359 is below 360, so
    // the pen goes on to 379, beyond the limit.
    QTest::newRow("right below limiteX goes on") << Pen{359, 60} << rules::Right << nowhere << 20 << false
                                                 << Pen{359, 60} << Pen{379, 60};
    QTest::newRow("down at limiteY stands still") << Pen{60, 480} << rules::Down << nowhere << 20 << false
                                                  << Pen{60, 460} << Pen{60, 480};
    QTest::newRow("down below limiteY goes on") << Pen{60, 479} << rules::Down << nowhere << 20 << false
                                                << Pen{60, 479} << Pen{60, 499};
    QTest::newRow("left at passo stands still") << Pen{20, 60} << rules::Left << nowhere << 20 << false
                                                << Pen{40, 60} << Pen{20, 60};
    // 21 is more than one step from the edge, so the pen moves and lands on 1; at 20 it would
    // stand still.
    QTest::newRow("left just past passo goes on") << Pen{21, 60} << rules::Left << nowhere << 20 << false
                                                  << Pen{21, 60} << Pen{1, 60};
    // The segment begins one step back, at 25, and returns to 5. The pen is not pulled to the edge
    // or to a multiple of the step.
    QTest::newRow("left below passo stands still") << Pen{5, 60} << rules::Left << nowhere << 20 << false
                                                   << Pen{25, 60} << Pen{5, 60};
    QTest::newRow("up at passo stands still") << Pen{60, 20} << rules::Up << nowhere << 20 << false
                                              << Pen{60, 40} << Pen{60, 20};
    QTest::newRow("up just past passo goes on") << Pen{60, 21} << rules::Up << nowhere << 20 << false
                                                << Pen{60, 21} << Pen{60, 1};
}

// Checks the path first, then the segments. The erased segment and the forward one share their
// starting point after a bounce, so the single column "from" serves for both.
void StepRulesTest::stepProbesBouncesClampsAndAdvances()
{
    QFETCH(Pen, pen);
    QFETCH(Heading, heading);
    QFETCH(levels::RectF, wall);
    QFETCH(int, probes);
    QFETCH(bool, bounced);
    QFETCH(Pen, from);
    QFETCH(Pen, to);
    const Probed p = stepAgainst(pen, heading, wall);

    // The walk starts at the pen and goes one pixel at a time along the heading.
    QCOMPARE(int(p.asked.size()), probes);
    // Rebuilds the expected point from its index, so a skipped, repeated or sideways probe fails
    // here even when the count is right.
    for (std::size_t i = 0; i < p.asked.size(); ++i) {
        const int d = static_cast<int>(i);
        QCOMPARE(p.asked[i], (Pen{static_cast<std::int16_t>(pen.x + d * rules::dx(heading)),
                                  static_cast<std::int16_t>(pen.y + d * rules::dy(heading))}));
    }
    // Only a wall hit erases anything; the clamped rows also expect no erase segment although
    // their pen does not advance.
    QCOMPARE(p.step.erase.has_value(), bounced);
    if (bounced) {
        // The two steps behind the old pen are whitened, ending at the old pen.
        QCOMPARE(p.step.erase->to, pen);
        QCOMPARE(p.step.erase->from, from);
    }
    QCOMPARE(p.step.forward, (Segment{from, to}));
    QCOMPARE(p.step.pen, to);
}

// The walk asks the points from 0 to 19 pixels ahead and never the landing point at 20. A wall
// starting there lets the pen onto its edge, and the following step finds it at its first probe.
void StepRulesTest::wallExactlyOneStepAheadIsSeenOnlyByTheNextStep()
{
    const levels::RectF wall{120, 50, 10, 20};
    const Probed first = stepAgainst({100, 60}, rules::Right, wall);
    QVERIFY(!first.step.erase);
    QCOMPARE(first.asked.back(), (Pen{119, 60}));
    QCOMPARE(first.step.pen, (Pen{120, 60}));  // on the wall's edge

    const Probed second = stepAgainst(first.step.pen, rules::Right, wall);
    QCOMPARE(int(second.asked.size()), 1);
    // From 120 the bounce goes back two steps to 80, then one forward to 100, which undoes the
    // first step.
    QCOMPARE(second.step.erase, (Segment{{80, 60}, {120, 60}}));
    QCOMPARE(second.step.pen, (Pen{100, 60}));  // back where the first step began
}

// The numbers are headings: 0 up, 1 down, 2 right, 3 left. The next heading is the character that
// follows the current one in the cycle string, and the last character is followed by the first: in
// "2130", 1 gives 3 and 0 gives 2.
void StepRulesTest::turnFollowsTheCycleString_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("clockwise up to right") << true << 0 << 2;
    QTest::newRow("clockwise right to down") << true << 2 << 1;
    QTest::newRow("clockwise down to left") << true << 1 << 3;
    QTest::newRow("clockwise left to up (wraps)") << true << 3 << 0;
    QTest::newRow("counter up to left") << false << 0 << 3;
    QTest::newRow("counter left to down (wraps)") << false << 3 << 1;
    QTest::newRow("counter down to right") << false << 1 << 2;
    QTest::newRow("counter right to up") << false << 2 << 0;
}

void StepRulesTest::turnFollowsTheCycleString()
{
    QFETCH(bool, clockwise);
    QFETCH(int, from);
    QFETCH(int, to);
    // The literal strings pin the lookup, and the line after it pins the rules' own constants to
    // the same turns. Editing a constant breaks only the second comparison.
    QCOMPARE(rules::nextInCycle(clockwise ? "2130" : "2031", from), to);
    QCOMPARE(rules::nextInCycle(clockwise ? rules::clockwise : rules::counterClockwise, from), to);
}

// The array index is the heading number, so with several markers visible the smallest index wins:
// up and right gives 0, not 2. With none visible the answer is -1, which is no heading.
void StepRulesTest::lowestVisibleMarkerIsTheHeading_data()
{
    QTest::addColumn<Visible>("visible");
    QTest::addColumn<int>("heading");
    QTest::newRow("none") << Visible{} << -1;
    QTest::newRow("only left") << Visible{false, false, false, true} << 3;
    QTest::newRow("up and right") << Visible{true, false, true, false} << 0;
    QTest::newRow("down, right and left") << Visible{false, true, true, true} << 1;
}

void StepRulesTest::lowestVisibleMarkerIsTheHeading()
{
    QFETCH(Visible, visible);
    QFETCH(int, heading);
    QCOMPARE(rules::lowestVisible(visible), heading);
}

// The counter saturates at 32767, the largest signed 16-bit value, instead of wrapping to a
// negative number.
void StepRulesTest::counterCountsAndStopsAtTheLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("next");
    QTest::newRow("first turn") << 0 << 1;
    QTest::newRow("nine to ten") << 9 << 10;
    QTest::newRow("reaches the limit") << 32766 << 32767;
    QTest::newRow("stays at the limit") << 32767 << 32767;
}

void StepRulesTest::counterCountsAndStopsAtTheLimit()
{
    QFETCH(int, count);
    QFETCH(int, next);
    QCOMPARE(rules::nextCount(count), next);
}

void StepRulesTest::wallEdgesAreInclusive_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("on");
    // Label1: 8, 8, 361 x 5 1/3. Its right edge 369 is whole and on it; the bottom 13 1/3 lets
    // y 14 go.
    QTest::newRow("left edge x 8") << 8 << 10 << true;
    QTest::newRow("left of it") << 7 << 10 << false;
    QTest::newRow("right edge x 369") << 369 << 10 << true;
    QTest::newRow("right of it") << 370 << 10 << false;
    QTest::newRow("top edge y 8") << 200 << 8 << true;
    QTest::newRow("above it") << 200 << 7 << false;
    QTest::newRow("y 13") << 200 << 13 << true;
    QTest::newRow("y 14 clear") << 200 << 14 << false;
}

// The same eight points are tried on the first wall of every level, so this also requires Label1
// to have the same rectangle in all of them. The list is indexed from 0 while the labels count
// from 1.
void StepRulesTest::wallEdgesAreInclusive()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, on);
    for (const levels::LevelDefinition *level : levels::allLevels()) {
        const levels::Wall &label1 = level->muri[0];
        QCOMPARE(rules::contains(label1.rect(), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)), on);
    }
}

// Walls may touch or overlap, and inclusive edges make a shared point belong to both, so the
// answer is a list of wall numbers counted from 1. The order is part of what is expected.
void StepRulesTest::wallsUnderAPointInAscendingOrder_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QList<int>>("walls");
    QTest::newRow("corner of Label1 and Label2") << 2 << 8 << 8 << QList<int>{1, 2};
    QTest::newRow("corner of Label1 and Label3") << 1 << 369 << 10 << QList<int>{1, 3};
    QTest::newRow("joint of Label7 and Label11") << 1 << 264 << 64 << QList<int>{7, 11};
    QTest::newRow("far corner of that joint") << 1 << 269 << 69 << QList<int>{7, 11};
    // One pixel lower than the row before, 70 instead of 69, leaves Label11 but is still on
    // Label7.
    QTest::newRow("just below the joint") << 1 << 269 << 70 << QList<int>{7};
    // The exit is kept apart from the walls, so a point inside it gives an empty list.
    QTest::newRow("exit zone is no wall") << 1 << 30 << 420 << QList<int>{};
    QTest::newRow("exit strip over Label24") << 3 << 10 << 441 << QList<int>{24};
    QTest::newRow("outside the board") << 1 << -5 << 600 << QList<int>{};
}

void StepRulesTest::wallsUnderAPointInAscendingOrder()
{
    QFETCH(int, level);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QList<int>, walls);
    const levels::Walls &muri = levels::levelDefinition(level).muri;
    const auto px = static_cast<std::int16_t>(x), py = static_cast<std::int16_t>(y);
    const std::vector<int> found = rules::wallsAt(muri, px, py);
    QCOMPARE(QList<int>(found.begin(), found.end()), walls);
    // The yes-or-no test has to agree with the list for the same point: true exactly when at least
    // one wall was found.
    QCOMPARE(rules::onAnyWall(muri, px, py), !walls.isEmpty());
}

// The rows sit on both sides of the changes: 7 differs from its neighbours 6 and 8, and the ending
// changes between 16 and 17. From there the text ends in a space, which belongs to the expected
// message.
void StepRulesTest::wallMessageDependsOnTheWallNumber_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<QString>("message");
    QTest::newRow("Label1") << 1 << plain;
    QTest::newRow("Label6") << 6 << plain;
    QTest::newRow("Label7") << 7 << QStringLiteral("qui devi ruotare!7!");
    QTest::newRow("Label8") << 8 << plain;
    QTest::newRow("Label16") << 16 << plain;
    QTest::newRow("Label17") << 17 << QStringLiteral("qui devi ruotare! ");
    QTest::newRow("Label24") << 24 << QStringLiteral("qui devi ruotare! ");
}

void StepRulesTest::wallMessageDependsOnTheWallNumber()
{
    QFETCH(int, wall);
    QFETCH(QString, message);
    QCOMPARE(window::text(rules::wallMessage(wall)), message);
}

// Both far edges belong to the exit: 0 + 57 = 57 and 400 + 41 = 441 are inside, 58 and 442 are
// outside.
void StepRulesTest::exitEdgesAreInclusive_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("inside");
    // The first maze's exit: left 0, top 400, 57 x 41.
    QTest::newRow("left edge") << 0 << 420 << true;
    QTest::newRow("right edge") << 57 << 420 << true;
    QTest::newRow("top edge") << 20 << 400 << true;
    QTest::newRow("bottom edge") << 20 << 441 << true;
    QTest::newRow("left of it") << -1 << 420 << false;
    QTest::newRow("right of it") << 58 << 420 << false;
    QTest::newRow("above it") << 20 << 399 << false;
    QTest::newRow("below it") << 20 << 442 << false;
}

void StepRulesTest::exitEdgesAreInclusive()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, inside);
    QCOMPARE(rules::insideExit(levels::levelDefinition(1).zonaUscita, static_cast<std::int16_t>(x),
                                static_cast<std::int16_t>(y)),
             inside);
}

// The target is fixed at 10 in the test function. Fewer turns than the target earn no praise
// either, so the rule is equality and not "at most".
void StepRulesTest::praiseOnlyForExactlyTheTarget_data()
{
    QTest::addColumn<int>("rotations");
    QTest::addColumn<bool>("praised");
    QTest::newRow("equal") << 10 << true;
    QTest::newRow("one more") << 11 << false;
    QTest::newRow("one less") << 9 << false;
}

void StepRulesTest::praiseOnlyForExactlyTheTarget()
{
    QFETCH(int, rotations);
    QFETCH(bool, praised);
    const QString praise =
        QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME");
    const QString other = QStringLiteral(
        "GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!");
    QCOMPARE(window::text(rules::result(rotations, 10)), praised ? praise : other);
}

// A core application is enough here, since no case opens a window.
QTEST_GUILESS_MAIN(StepRulesTest)
#include "tst_steprules.moc"
