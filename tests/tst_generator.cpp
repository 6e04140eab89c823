// New mazes from their numbers: six written out wall by wall hold the promise that a number gives
// the same maze in every later version; over 10,000 numbers every maze is in its band, the same
// twice, on the grid inside the board, and open to the hand exactly where it is open to the turtle.

#include <QTest>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <thread>

#include "levels/board.h"
#include "rules/goal.h"
#include "rules/mazegenerator.h"
#include "rules/turtlesearch.h"
#include "handreach.h"
#include "sanitizer.h"

using levels::Wall;

namespace {

#ifdef UNDER_SANITIZER
// Numbers counted on from the first generated maze. With 400 the check still runs from 4 to 403,
// which takes in the three fixed bands and 340 mixed numbers from 64 on.
constexpr int numbersChecked = 400;
#else
// The full run covers 4 to 10003; the last two numbers, 999998 and 999999, are checked apart from
// it.
constexpr int numbersChecked = 10000;
#endif

// One maze as it must stay. The fewest turns are compared both with the target stored in the level
// and with a fresh search, so a wrong target and a changed maze both show up.
struct Golden {
    int number;
    int fewest;
    levels::Animal animal;
    std::vector<Wall> walls;  // 5 upwards, then 24 below the exit
};

// Built once, at the first call, and handed out by reference, so the data function and the test
// index the same list. The six are the first two numbers of each fixed band: 4 and 5 easy, 24 and
// 25 medium, 44 and 45 hard.
const std::vector<Golden> &goldens()
{
    using A = levels::Animal;
    static const std::vector<Golden> all{
        {4, 6, A::Rabbit,
         {{5, 205, 337, 5, 143}, {6, 285, 97, 5, 165}, {7, 265, 117, 103, 5}, {8, 145, 337, 5, 143},
          {9, 165, 277, 185, 5}, {10, 185, 157, 65, 5}, {11, 205, 397, 5, 45}, {12, 145, 417, 45, 5},
          {13, 185, 177, 5, 185}}},
        {5, 4, A::Turtle,
         {{5, 145, 377, 5, 103}, {6, 325, 217, 43, 5}, {7, 185, 197, 105, 5}, {8, 205, 317, 5, 85},
          {9, 125, 377, 5, 103}, {10, 8, 317, 102, 5}, {11, 245, 377, 123, 5}, {12, 305, 177, 5, 165},
          {13, 65, 197, 5, 125}, {14, 325, 377, 43, 5}}},
        {24, 11, A::Dog,
         {{5, 45, 297, 145, 5}, {6, 305, 177, 5, 165}, {7, 8, 437, 122, 5}, {8, 245, 357, 5, 123},
          {9, 325, 197, 43, 5}, {10, 145, 437, 5, 43}, {11, 8, 357, 142, 5}, {12, 65, 257, 125, 5},
          {13, 85, 217, 185, 5}, {14, 25, 77, 165, 5}, {15, 125, 337, 145, 5}, {16, 245, 277, 5, 105},
          {17, 85, 317, 5, 105}, {18, 125, 397, 5, 83}}},
        {25, 12, A::Rabbit,
         {{5, 105, 277, 185, 5}, {6, 125, 317, 5, 125}, {7, 25, 337, 65, 5}, {8, 305, 217, 63, 5},
          {9, 265, 117, 103, 5}, {10, 245, 117, 5, 185}, {11, 205, 257, 5, 45}, {12, 225, 317, 143, 5},
          {13, 105, 297, 5, 65}, {14, 85, 337, 5, 143}, {15, 165, 137, 125, 5}, {16, 265, 237, 103, 5},
          {17, 105, 157, 5, 165}, {18, 65, 337, 65, 5}, {19, 65, 317, 105, 5}}},
        {44, 19, A::Turtle,
         {{5, 185, 197, 5, 125}, {6, 65, 437, 165, 5}, {7, 165, 237, 5, 185}, {8, 8, 217, 102, 5},
          {9, 45, 97, 105, 5}, {10, 225, 417, 143, 5}, {11, 65, 137, 5, 125}, {12, 45, 117, 5, 185},
          {13, 125, 357, 105, 5}, {14, 65, 277, 5, 65}, {15, 65, 217, 185, 5}, {16, 85, 337, 5, 143},
          {17, 245, 417, 5, 45}, {18, 25, 57, 45, 5}, {19, 165, 297, 5, 183}, {20, 105, 177, 5, 185},
          {21, 205, 257, 5, 105}}},
        {45, 18, A::Dog,
         {{5, 285, 157, 5, 125}, {6, 65, 177, 165, 5}, {7, 125, 117, 5, 105}, {8, 165, 397, 5, 83},
          {9, 305, 37, 5, 85}, {10, 105, 177, 5, 125}, {11, 265, 277, 103, 5}, {12, 165, 157, 145, 5},
          {13, 125, 337, 185, 5}, {14, 85, 277, 165, 5}, {15, 345, 97, 5, 185}, {16, 245, 377, 123, 5},
          {17, 125, 237, 185, 5}, {18, 105, 357, 5, 45}, {19, 165, 257, 5, 165}, {20, 205, 257, 145, 5},
          {21, 105, 57, 125, 5}, {22, 325, 157, 43, 5}, {23, 105, 8, 5, 134}}},
    };
    return all;
}

// Exact equality, with no tolerance: a shift of one pixel is already another maze. The index
// counts too, so the same walls in another order are not the same.
bool sameWall(const Wall &a, const Wall &b)
{
    return a.index == b.index && a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// A wall edge on the grid: the frame's inner edge, or 2 pixels before a grid line (7 + 20 a across,
// 19 + 20 b down) to 3 after it.
bool onGrid(float start, float end, int lineBase, float frameStart, float frameEnd)
{
    // A start must lie 2 before a line. For columns the base is 7, so starts are 5, 25, 45 and so
    // on: a left edge of 205 passes, since 205 - 5 = 200 divides by 20.
    const auto gridStart = [&](float v) { return std::fmod(v - static_cast<float>(lineBase - 2), 20.0f) == 0; };
    // An end must lie 3 past a line. For rows the base is 19, so ends are 22, 42, 62 and so on: a
    // wall from 8 with height 134 ends at 142, and 142 - 22 = 120 passes.
    const auto gridEnd = [&](float v) { return std::fmod(v - static_cast<float>(lineBase + 3), 20.0f) == 0; };
    // Each end is judged alone, so a wall may run from the frame to a grid line, from line to
    // line, or from frame to frame.
    return (start == frameStart || gridStart(start)) && (end == frameEnd || gridEnd(end));
}

// Why a maze's own wall is off the grid or outside the frame; empty when it is right.
QString wallFault(const Wall &w)
{
    // A slot with no size is an unused one, as a maze may have fewer walls than the level has room
    // for.
    if (w.width == 0 && w.height == 0)
        return {};
    const bool horizontal = w.height == 5;
    const bool vertical = w.width == 5;
    if (!horizontal && !vertical)
        return QStringLiteral("wall %1 is not 5 pixels thick").arg(w.index);
    // This comes before the grid check, which relies on it: with no coordinate below 8 left, the
    // -1 passed there as a frame edge can never match.
    if (w.left < 8 || w.top < 8 || w.left + w.width > 368 || w.top + w.height > 480)
        return QStringLiteral("wall %1 leaves the frame").arg(w.index);
    // The thickness of a wall must sit on a grid line, so its two frame edges are given as -1 to
    // switch them off; only its length may end at the frame. The wall at 325 with width 43 ends at
    // 368, the frame's right inner edge, and passes.
    const bool fits = horizontal ? onGrid(w.top, w.top + w.height, 19, -1, -1) && onGrid(w.left, w.left + w.width, 7, 8, 368)
                                 : onGrid(w.left, w.left + w.width, 7, -1, -1) && onGrid(w.top, w.top + w.height, 19, 8, 480);
    return fits ? QString() : QStringLiteral("wall %1 is off the turtle's grid").arg(w.index);
}

// What is wrong with one number's maze, or nothing.
QString fault(int number)
{
    const rules::GridMaze maze = rules::generatedMaze(number);
    const rules::Band band = rules::band(number);
    // Searched anew in the finished level, so the number the generator reports is not taken on its
    // word. Without a route there is nothing to compare, hence the early return before the result
    // is used.
    const auto proven = rules::fewestRotations(maze.level);
    if (!proven)
        return QStringLiteral("the turtle cannot leave");
    if (proven->rotations != maze.fewestRotations || maze.level.rotazioniObiettivo != proven->rotations)
        return QStringLiteral("target %1, but the search finds %2").arg(maze.level.rotazioniObiettivo).arg(proven->rotations);
    if (proven->rotations < band.fewest || proven->rotations > band.most)
        return QStringLiteral("%1 turns, outside %2..%3").arg(proven->rotations).arg(band.fewest).arg(band.most);
    const int walls = static_cast<int>(maze.walls.size());
    if (walls < band.wallsFrom || walls > band.wallsTo)
        return QStringLiteral("%1 walls").arg(walls);
    // Skips the four frame walls at the front and the wall below the exit at the end, which are
    // not the generator's own and need not follow its grid.
    for (std::size_t k = 4; k + 1 < maze.level.muri.size(); ++k)
        if (const QString f = wallFault(maze.level.muri[k]); !f.isEmpty())
            return f;
    const rules::GridMaze again = rules::generatedMaze(number);
    for (std::size_t k = 0; k < maze.level.muri.size(); ++k)
        if (!sameWall(maze.level.muri[k], again.level.muri[k]))
            return QStringLiteral("not the same maze twice");
    const Reach r = reach(maze.level);
    if (!r.handOut || !r.turtleOut)
        return QStringLiteral("the exit is out of reach");
    // Both reaching the exit is not enough: a corridor open to only one of them would pass the
    // check above, so the whole sets of places must be equal.
    if (r.hand != r.turtle) {
        QStringList only;
        for (const QPoint &p : r.hand - r.turtle)
            only << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        for (const QPoint &p : r.turtle - r.hand)
            only << QStringLiteral("turtle %1,%2").arg(p.x()).arg(p.y());
        // Sorted as text, so the six places shown do not depend on the order in which the sets are
        // walked. Places only the turtle reaches carry a word in front and come after the numbers.
        only.sort();
        return QStringLiteral("the hand reaches %1 places, the turtle %2: %3")
            .arg(r.hand.size())
            .arg(r.turtle.size())
            .arg(only.mid(0, 6).join(u' '));
    }
    return {};
}

// What a generated number is, for ever: its walls on the grid and on the board, its animal, its
// look and its proven minimum, folded by FNV-1a over a block of consecutive numbers.
struct Fold {
    // The running value starts at the FNV offset basis and is carried through a whole block, so
    // the order of the add calls is part of the result: moving one changes every expected value.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    void add(std::uint32_t v)
    {
        // Bytes are taken by shifting, lowest first, so the result is the same whatever the
        // machine's byte order.
        for (int b = 0; b < 4; ++b) {
            hash ^= (v >> (8 * b)) & 0xffu;
            hash *= 0x100000001b3ULL;
        }
    }
    // Floats go in by their bits, not their value: 8.0f is folded as 0x41000000, the int 8 as 8.
    // Changing a wall field between int and float would therefore change the fingerprint of an
    // identical maze.
    void add(float v) { add(std::bit_cast<std::uint32_t>(v)); }
    void add(int v) { add(static_cast<std::uint32_t>(v)); }
};

// Written here, not read from the animals' table, which may grow.
const char *animalName(levels::Animal animal)
{
    if (animal == levels::Animal::Dog)
        return "dog";
    if (animal == levels::Animal::Rabbit)
        return "rabbit";
    if (animal == levels::Animal::Turtle)
        return "turtle";
    return "other";
}

// Folds count mazes from first into one value. A mismatch tells only that some maze in the block
// changed; calling it with a count of 1, as the row for 4711 does, narrows it to one number.
std::uint64_t fingerprint(int first, int count)
{
    Fold f;
    for (int n = first; n < first + count; ++n) {
        const rules::GridMaze maze = rules::generatedMaze(n);
        f.add(n);
        // The walls are folded twice, as grid lines here and as pixels below, so a change in
        // either the layout or its translation to the board is noticed.
        for (const levels::GridWall &w : maze.walls) {
            f.add(w.horizontal ? 1 : 0);
            f.add(w.line);
            f.add(w.from);
            f.add(w.to);
        }
        for (const Wall &w : maze.level.muri) {
            f.add(w.index);
            f.add(w.left);
            f.add(w.top);
            f.add(w.width);
            f.add(w.height);
        }
        for (const char *c = animalName(maze.level.immagineAnimale); *c; ++c)
            f.add(static_cast<int>(*c));
        f.add(maze.fewestRotations);
        f.add(maze.level.rotazioniObiettivo);
        for (const levels::Rgb c : {maze.level.coloreMuri, maze.level.coloreTraccia}) {
            f.add(c.r);
            f.add(c.g);
            f.add(c.b);
        }
        f.add(static_cast<int>(maze.level.sfondoLavagna));
        f.add(maze.level.impaginazione.buttonColumnLeft);
        f.add(maze.level.impaginazione.boardLeft);
    }
    return f.hash;
}

// The expected values were made with blocks of this size; another size invalidates all of them
// except the one for 4711, which is folded alone.
constexpr int fingerprintBlock = 100;

}  // namespace

// QTest runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the test of the same name, which then runs once per row, so the two names must be
// changed together.
class GeneratorTest : public QObject {
    Q_OBJECT
private slots:
    void goldenMazesStayWallForWall_data();
    void goldenMazesStayWallForWall();
    void bandsFollowTheNumbers_data();
    void bandsFollowTheNumbers();
    void numbersKeepTheirMazes_data();
    void numbersKeepTheirMazes();
    void everyNumberMakesAFairMaze();
    void handAndTurtleDisagreeOnAWallEndingShortOfTheFrame();
    void aNumberOutOfLuckStillGivesAFairMaze_data();
    void aNumberOutOfLuckStillGivesAFairMaze();
};

void GeneratorTest::goldenMazesStayWallForWall_data()
{
    QTest::addColumn<int>("index");
    // A row carries only the position in goldens(); the test looks the record up again.
    for (std::size_t i = 0; i < goldens().size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("maze %1").arg(goldens()[i].number))) << static_cast<int>(i);
}

void GeneratorTest::goldenMazesStayWallForWall()
{
    QFETCH(int, index);
    const Golden &golden = goldens()[static_cast<std::size_t>(index)];
    const rules::GridMaze maze = rules::generatedMaze(golden.number);
    QCOMPARE(maze.level.rotazioniObiettivo, golden.fewest);
    QCOMPARE(rules::fewestRotations(maze.level)->rotations, golden.fewest);
    QCOMPARE(maze.level.immagineAnimale, golden.animal);
    QCOMPARE(maze.level.numeroLivello, golden.number);
    QCOMPARE(QByteArray(maze.level.mazeLabel.data()), QByteArray::number(golden.number));
    std::vector<Wall> walls;
    // Only walls in use are gathered, without frame and exit wall, to line up with the golden
    // list, which holds no empty slots.
    for (std::size_t k = 4; k + 1 < maze.level.muri.size(); ++k)
        if (maze.level.muri[k].width > 0)
            walls.push_back(maze.level.muri[k]);
    // Must come before the loop, which indexes the golden list by the generated walls' count; a
    // failing QCOMPARE leaves the function here.
    QCOMPARE(walls.size(), golden.walls.size());
    for (std::size_t k = 0; k < walls.size(); ++k)
        QVERIFY2(sameWall(walls[k], golden.walls[k]), qPrintable(QStringLiteral("wall %1").arg(k + 5)));
    // The frame and the wall below the exit are the specified mazes' own.
    for (std::size_t k : {0, 1, 2, 3, 23})
        QVERIFY(sameWall(maze.level.muri[k], levels::levelDefinition(1).muri[k]));
}

void GeneratorTest::bandsFollowTheNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    // The rows sit on both sides of each change of band, where a slip of one would show: 23 and
    // 24, 43 and 44, 63 and 64. From 64 the three bands take turns.
    QTest::newRow("4, the first: easy") << 4 << 4 << 8;
    QTest::newRow("23: easy") << 23 << 4 << 8;
    QTest::newRow("24: medium") << 24 << 9 << 13;
    QTest::newRow("43: medium") << 43 << 9 << 13;
    QTest::newRow("44: hard") << 44 << 14 << 20;
    QTest::newRow("63: hard") << 63 << 14 << 20;
    QTest::newRow("64: mixed, easy") << 64 << 4 << 8;
    QTest::newRow("65: mixed, medium") << 65 << 9 << 13;
    QTest::newRow("66: mixed, hard") << 66 << 14 << 20;
    QTest::newRow("999999: mixed, hard") << 999999 << 14 << 20;
}

void GeneratorTest::bandsFollowTheNumbers()
{
    QFETCH(int, number);
    QFETCH(int, fewest);
    QFETCH(int, most);
    QCOMPARE(rules::band(number).fewest, fewest);
    QCOMPARE(rules::band(number).most, most);
}

// Numbers 4 to 2003 in blocks of a hundred, and 4711, as this version makes them: printed pages and
// teachers' plans name mazes by number, so no later version may change one.
void GeneratorTest::numbersKeepTheirMazes_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    // Qt's quint64 and std::uint64_t can be different types of the same width, and QFETCH needs
    // exactly the column's type, hence the casts where rows are filled and compared.
    QTest::addColumn<quint64>("expected");
    static constexpr std::array<std::uint64_t, 20> expected{
        0x46ca3175100919d5ULL, 0x5d34ce6cdd61e60aULL, 0xd7b8317e06c844dfULL,
        0xcea6e93ad890d8ebULL, 0x50c35c1df9df3dd3ULL, 0xe106d2353667330bULL,
        0x7baea51d4ca91b2eULL, 0x5094be7a6fab4e3aULL, 0x78550e467d9f1970ULL,
        0xeec2b68d6236c94dULL, 0xac67810df81fb3eaULL, 0xdad6ed0929bab312ULL,
        0xcce8e2f109a97ba0ULL, 0xd06f484fed7760f2ULL, 0xaef0aa67b56720c3ULL,
        0xc8a566629f479b75ULL, 0x085273273be2076aULL, 0x816b6ab289e6ee24ULL,
        0xd1e70a19aaae50a6ULL, 0x017d387fc5d4cb8cULL,
    };
#ifdef UNDER_SANITIZER
    // Two blocks cover 4 to 203, enough to pass through every fixed band and into the mixed
    // numbers.
    constexpr std::size_t blocks = 2;
#else
    constexpr std::size_t blocks = expected.size();
#endif
    for (std::size_t b = 0; b < blocks; ++b) {
        // Block b starts at 4 + 100 b: the second is 104 to 203, the twentieth 1904 to 2003.
        const int first = rules::firstGeneratedMaze + static_cast<int>(b) * fingerprintBlock;
        QTest::newRow(qPrintable(QStringLiteral("%1 to %2").arg(first).arg(first + fingerprintBlock - 1)))
            << first << fingerprintBlock << static_cast<quint64>(expected[b]);
    }
    QTest::newRow("4711, on the printed pages") << 4711 << 1 << static_cast<quint64>(0x644e85eec150cd86ULL);
}

void GeneratorTest::numbersKeepTheirMazes()
{
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(quint64, expected);
    QCOMPARE(static_cast<quint64>(fingerprint(first, count)), expected);
}

void GeneratorTest::everyNumberMakesAFairMaze()
{
    constexpr int workers = 6;
    // One list for each worker, so no lock is needed: a thread writes only its own, and the lists
    // are read after all have joined.
    std::array<QStringList, workers> faults;
    std::vector<std::thread> threads;
    for (int t = 0; t < workers; ++t)
        threads.emplace_back([t, &faults] {
            // The workers interleave: the first takes 4, 10, 16, the second 5, 11, 17, so each
            // number is checked once and the costlier bands are spread among them. The generator,
            // the search and the reach run at the same time here and must not share unguarded
            // state.
            for (int n = rules::firstGeneratedMaze + t; n < rules::firstGeneratedMaze + numbersChecked; n += workers)
                if (const QString f = fault(n); !f.isEmpty())
                    faults[static_cast<std::size_t>(t)] << QStringLiteral("%1: %2").arg(n).arg(f);
        });
    for (std::thread &t : threads)
        t.join();
    QStringList all;
    for (const QStringList &f : faults)
        all += f;
    // All faults are gathered before judging, and at most five are shown.
    QVERIFY2(all.isEmpty(), qPrintable(QStringList(all.mid(0, 5)).join(u'\n')));
    // The last numbers too.
    for (int n : {999998, 999999})
        QCOMPARE(fault(n), QString());
}

// The check above must see a corridor open to one and closed to the other: a wall stopping 3
// pixels short of the frame lets the hand by where the turtle's probe still meets the frame.
void GeneratorTest::handAndTurtleDisagreeOnAWallEndingShortOfTheFrame()
{
    const std::vector<levels::GridWall> walls{{false, 9, 0, 23}};
    levels::LevelDefinition level = levels::gridLevel(walls, levels::Animal::Dog, 0, "", 0);
    // Equal while the wall is whole, so the difference found below can only come from the gap.
    QVERIFY(reach(level).hand == reach(level).turtle);
    level.muri[4].top += 7;  // from the frame at 8 to 15: a row of pixels free below the frame's 8 to 13
    // Taking from the height what was added to the top keeps the lower edge in place and opens the
    // wall at one end only.
    level.muri[4].height -= 7;
    const Reach r = reach(level);
    QVERIFY(r.hand != r.turtle);
}

void GeneratorTest::aNumberOutOfLuckStillGivesAFairMaze_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("tries");
    // With no tries the maze has no walls of its own, which the test checks for this row alone.
    QTest::newRow("no try at all: the frame alone") << 4 << 0;
    QTest::newRow("one try, hard band") << 50 << 1;
    QTest::newRow("one try, mixed") << 777777 << 1;
}

// Past its tries the generator still gives a maze the turtle and the hand can leave, whose target
// is its proven minimum: never a hang, never unfair praise.
void GeneratorTest::aNumberOutOfLuckStillGivesAFairMaze()
{
    QFETCH(int, number);
    QFETCH(int, tries);
    // Called directly because fault() always uses the generator's usual number of tries. The band
    // and the wall count are not checked here: a maze made after the tries run out need not meet
    // them.
    const rules::GridMaze maze = rules::generatedMaze(number, tries);
    const std::optional<rules::Route> fewest = rules::fewestRotations(maze.level);
    // Stops the test if there is no route, before the comparisons read the result.
    QVERIFY(fewest);
    QCOMPARE(maze.fewestRotations, fewest->rotations);
    QCOMPARE(maze.level.rotazioniObiettivo, fewest->rotations);
    const Reach r = reach(maze.level);
    QVERIFY(r.hand == r.turtle);
    if (tries == 0)
        QVERIFY(maze.walls.empty());
}

// Runs on QCoreApplication, so no display is needed. The moc output is included after it because
// the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(GeneratorTest)
#include "tst_generator.moc"
