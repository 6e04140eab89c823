// The maze editor's grid without a window: the edges a maze closes, the walls they make, the
// fewest turns proven as the game proves them (checked against a search of this test's own on the
// grid's cells), and a maze saved as a teacher's file that reads back the same.

#include <QTest>
#include <array>
#include <deque>

#include "levels/edgegrid.h"
#include "levels/leveldefinition.h"
#include "levels/teacherfile.h"
#include "rules/mazeedit.h"
#include "rules/mazegenerator.h"
#include "rules/teachermaze.h"

using levels::Edge;
using levels::EdgeGrid;

Q_DECLARE_METATYPE(EdgeGrid)
Q_DECLARE_METATYPE(std::optional<Edge>)

namespace {

// The fewest quarter turns from the start cell (column 16, row 21, facing up) into the exit (the
// two left columns of rows 18 to 20), moving a cell at a time through open edges: breadth-first
// over (cell, heading), a turn costing one and a step nothing. -1 when the exit is out of reach.
int cellSearch(const EdgeGrid &grid)
{
    constexpr int columns = 18, rows = 23;
    // Up, right, down, left: a turn is one place either way.
    constexpr int dc[] = {0, 1, 0, -1}, dr[] = {-1, 0, 1, 0};
    const auto open = [&](int c, int r, int h) {
        const int nc = c + dc[h], nr = r + dr[h];
        if (nc < 0 || nc >= columns || nr < 0 || nr >= rows)
            return false;
        if (h == 0)
            return !grid.closed({true, r, c});
        if (h == 2)
            return !grid.closed({true, r + 1, c});
        if (h == 1)
            return !grid.closed({false, c + 1, r});
        return !grid.closed({false, c, r});
    };
    const auto inExit = [](int c, int r) { return c < 2 && r >= 18 && r <= 20; };
    std::array<int, columns * rows * 4> cost;
    cost.fill(-1);
    std::deque<std::array<int, 3>> queue;
    const auto index = [](int c, int r, int h) { return static_cast<std::size_t>((r * columns + c) * 4 + h); };
    cost[index(16, 21, 0)] = 0;
    queue.push_back({16, 21, 0});
    while (!queue.empty()) {
        const auto [c, r, h] = queue.front();
        queue.pop_front();
        const int here = cost[index(c, r, h)];
        if (inExit(c, r))
            return here;
        const auto reach = [&](int nc, int nr, int nh, int extra) {
            int &there = cost[index(nc, nr, nh)];
            if (there >= 0 && there <= here + extra)
                return;
            there = here + extra;
            if (extra == 0)
                queue.push_front({nc, nr, nh});
            else
                queue.push_back({nc, nr, nh});
        };
        if (open(c, r, h))
            reach(c + dc[h], r + dr[h], h, 0);
        reach(c, r, (h + 1) % 4, 1);
        reach(c, r, (h + 3) % 4, 1);
    }
    return -1;
}

EdgeGrid fixedCopy(int number) { return rules::gridCopyOf(levels::levelDefinition(number)).grid; }

// The corner of the animal and the hand shut off from the rest: the turtle cannot get out.
EdgeGrid boxedIn()
{
    EdgeGrid grid;
    for (int c = 12; c < 18; ++c)
        grid.set({true, 20, c}, true);
    for (int r = 20; r < 23; ++r)
        grid.set({false, 12, r}, true);
    return grid;
}

// Short walls one cell long, a cell apart: far more than a maze may hold.
EdgeGrid dotted()
{
    EdgeGrid grid;
    for (int c = 0; c < 18; c += 2)
        for (int b = 2; b < 12; b += 2)
            grid.set({true, b, c}, true);
    return grid;
}

}  // namespace

class MazeEditTest : public QObject {
    Q_OBJECT

private slots:
    void wallsAreRunsOfClosedEdges();
    void thePointFindsTheNearestLine_data();
    void thePointFindsTheNearestLine();
    void theCursorStaysOnTheGridAndTurnsBack();
    void keptFreeAndExitEdgesStayOpen_data();
    void keptFreeAndExitEdgesStayOpen();
    void aFixedMazeKeepsItsWallsOneForOne();
    void aGridMazeCopiesToItself_data();
    void aGridMazeCopiesToItself();
    void fewestTurnsAreTheCellSearchs_data();
    void fewestTurnsAreTheCellSearchs();
    void savedMazeReadsBackTheSame_data();
    void savedMazeReadsBackTheSame();
    void aMazeTheGameRefusesIsNotWritten_data();
    void aMazeTheGameRefusesIsNotWritten();
    void aFileTheGameRefusesStillOpensToBeMended();
};

void MazeEditTest::wallsAreRunsOfClosedEdges()
{
    EdgeGrid grid;
    QCOMPARE(grid.wallCount(), 0);
    for (int c = 3; c < 8; ++c)
        grid.set({true, 5, c}, true);
    QCOMPARE(grid.walls(), (std::vector<levels::GridWall>{{true, 5, 3, 8}}));
    // Taking out the middle splits the wall in two.
    grid.set({true, 5, 5}, false);
    QCOMPARE(grid.walls(), (std::vector<levels::GridWall>{{true, 5, 3, 5}, {true, 5, 6, 8}}));
    grid.set({false, 4, 0}, true);
    grid.set({false, 4, 1}, true);
    QCOMPARE(grid.walls(), (std::vector<levels::GridWall>{{true, 5, 3, 5}, {true, 5, 6, 8}, {false, 4, 0, 2}}));
    QCOMPARE(EdgeGrid::of(grid.walls()), grid);
}

void MazeEditTest::thePointFindsTheNearestLine_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<std::optional<Edge>>("edge");
    // Vertical line a lies at x = 7 + 20 a, horizontal line b at y = 19 + 20 b.
    QTest::newRow("on a vertical line") << 47.0f << 329.0f << std::optional<Edge>(Edge{false, 2, 15});
    QTest::newRow("beside it") << 52.5f << 329.0f << std::optional<Edge>(Edge{false, 2, 15});
    QTest::newRow("on a horizontal line") << 77.0f << 99.0f << std::optional<Edge>(Edge{true, 4, 3});
    QTest::newRow("a cell's centre") << 37.0f << 49.0f << std::optional<Edge>();
    QTest::newRow("too far") << 40.0f << 99.0f + 6.5f << std::optional<Edge>();
    QTest::newRow("a corner") << 27.0f << 39.0f << std::optional<Edge>();
    QTest::newRow("the frame") << 7.0f << 100.0f << std::optional<Edge>();
    QTest::newRow("the frame's bottom") << 100.0f << 479.0f << std::optional<Edge>();
}

void MazeEditTest::thePointFindsTheNearestLine()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(std::optional<Edge>, edge);
    QCOMPARE(levels::edgeAt(x, y), edge);
}

void MazeEditTest::theCursorStaysOnTheGridAndTurnsBack()
{
    QCOMPARE(levels::moved({true, 1, 5}, 0, -1), (Edge{true, 1, 5}));
    QCOMPARE(levels::moved({true, 22, 17}, 1, 1), (Edge{true, 22, 17}));
    QCOMPARE(levels::moved({false, 17, 3}, 0, 1), (Edge{false, 17, 4}));
    QCOMPARE(levels::moved({false, 17, 3}, 1, 0), (Edge{false, 17, 3}));
    for (const Edge e : {Edge{true, 5, 5}, Edge{false, 9, 10}, Edge{true, 1, 0}, Edge{false, 1, 0}})
        QCOMPARE(levels::turned(levels::turned(e)), e);
    QVERIFY(levels::onGrid(levels::turned({true, 22, 17})));
    QVERIFY(levels::onGrid(levels::turned({false, 17, 22})));
}

void MazeEditTest::keptFreeAndExitEdgesStayOpen_data()
{
    QTest::addColumn<Edge>("edge");
    QTest::addColumn<bool>("holdsAWall");
    QTest::newRow("inside") << Edge{true, 5, 5} << true;
    QTest::newRow("beside the start") << Edge{false, 16, 21} << false;
    QTest::newRow("under the hand") << Edge{true, 22, 15} << false;
    QTest::newRow("at the corner's edge") << Edge{false, 12, 21} << true;
    QTest::newRow("between the exit's cells") << Edge{false, 1, 19} << false;
    QTest::newRow("across the exit") << Edge{true, 19, 0} << false;
    QTest::newRow("on the exit's right") << Edge{false, 2, 19} << true;
    QTest::newRow("the frame's top") << Edge{true, 0, 5} << false;
    QTest::newRow("the frame's right") << Edge{false, 18, 5} << false;
}

void MazeEditTest::keptFreeAndExitEdgesStayOpen()
{
    QFETCH(Edge, edge);
    QFETCH(bool, holdsAWall);
    QCOMPARE(levels::editable(edge), holdsAWall);
    EdgeGrid grid;
    grid.set(edge, true);
    QCOMPARE(grid.closed(edge), holdsAWall);
}

void MazeEditTest::aFixedMazeKeepsItsWallsOneForOne()
{
    const rules::GridCopy copy = rules::gridCopyOf(levels::levelDefinition(1));
    // Walls 5 to 23 each on a grid line; 24 is the frame's below the exit.
    QCOMPARE(copy.grid.wallCount(), 19);
    // Wall 5, from (112, 64) to (209, 69 1/3): on horizontal line 2 (y 59), corners 5 to 10.
    QVERIFY(copy.grid.closed({true, 2, 5}) && copy.grid.closed({true, 2, 9}));
    QVERIFY(!copy.grid.closed({true, 2, 4}) && !copy.grid.closed({true, 2, 10}));
    // Wall 19, x 264 to 269 1/3 and y 336 to 481: line 13, rows 16 to 22, of which rows 20 to 22
    // are the animal's corner.
    QCOMPARE(copy.dropped, 3);
    QVERIFY(copy.grid.closed({false, 13, 19}));
    QVERIFY(!copy.grid.closed({false, 13, 20}));
}

void MazeEditTest::aGridMazeCopiesToItself_data()
{
    QTest::addColumn<int>("number");
    for (int n : {4, 17, 4711, 250000, 999999})
        QTest::addRow("%d", n) << n;
}

void MazeEditTest::aGridMazeCopiesToItself()
{
    QFETCH(int, number);
    const rules::GridMaze maze = rules::generatedMaze(number);
    const rules::GridCopy copy = rules::gridCopyOf(maze.level);
    QCOMPARE(copy.dropped, 0);
    QCOMPARE(copy.grid, EdgeGrid::of(maze.walls));
    QCOMPARE(rules::gridOfNumber(number), copy.grid);
    QCOMPARE(rules::prove(copy.grid).fewest, std::optional<int>(maze.fewestRotations));
}

void MazeEditTest::fewestTurnsAreTheCellSearchs_data()
{
    QTest::addColumn<EdgeGrid>("grid");
    QTest::addColumn<int>("fewest");  // -1: no way out
    // Up a cell, a quarter turn left, and along row 20 into the exit.
    QTest::newRow("empty") << EdgeGrid{} << 1;
    QTest::newRow("boxed in") << boxedIn() << -1;
    for (int n : {1, 2, 3})
        QTest::addRow("fixed maze %d", n) << fixedCopy(n) << cellSearch(fixedCopy(n));
    for (int n : {5, 60, 4711, 123456})
        QTest::addRow("maze %d", n) << rules::gridOfNumber(n) << cellSearch(rules::gridOfNumber(n));
    EdgeGrid opened = fixedCopy(1);
    for (const levels::GridWall &w : opened.walls())
        if (w.to - w.from > 2) {
            opened.set({w.horizontal, w.line, w.from}, false);
            break;
        }
    QTest::newRow("fixed maze 1, a wall opened") << opened << cellSearch(opened);
}

void MazeEditTest::fewestTurnsAreTheCellSearchs()
{
    QFETCH(EdgeGrid, grid);
    QFETCH(int, fewest);
    const rules::GridProof proof = rules::prove(grid);
    QVERIFY(!proof.tooManyWalls);
    QCOMPARE(proof.fewest.value_or(-1), fewest);
}

void MazeEditTest::savedMazeReadsBackTheSame_data()
{
    QTest::addColumn<EdgeGrid>("grid");
    QTest::newRow("empty") << EdgeGrid{};
    for (int n : {1, 2, 3})
        QTest::addRow("fixed maze %d", n) << fixedCopy(n);
    QTest::newRow("maze 4711") << rules::gridOfNumber(4711);
    EdgeGrid edited = rules::gridOfNumber(4711);
    edited.set({false, 5, 3}, !edited.closed({false, 5, 3}));
    edited.set({true, 20, 11}, true);
    QTest::newRow("maze 4711 edited") << edited;
}

void MazeEditTest::savedMazeReadsBackTheSame()
{
    QFETCH(EdgeGrid, grid);
    const std::optional<std::string> text = rules::drawingOf(grid);
    QVERIFY(text);
    const auto back = rules::gridOfText(*text);
    QVERIFY(std::holds_alternative<EdgeGrid>(back));
    QCOMPARE(std::get<EdgeGrid>(back), grid);
    // The game takes it, with the praise at the turns proven.
    const auto maze = rules::teacherMazeFromText(*text, levels::Animal::Dog, "prova");
    QVERIFY(std::holds_alternative<rules::GridMaze>(maze));
    QCOMPARE(std::get<rules::GridMaze>(maze).fewestRotations, cellSearch(grid));
    QCOMPARE(std::get<rules::GridMaze>(maze).walls, grid.walls());
}

void MazeEditTest::aMazeTheGameRefusesIsNotWritten_data()
{
    QTest::addColumn<EdgeGrid>("grid");
    QTest::addColumn<bool>("tooManyWalls");
    QTest::newRow("no way out") << boxedIn() << false;
    QTest::newRow("too many walls") << dotted() << true;
}

void MazeEditTest::aMazeTheGameRefusesIsNotWritten()
{
    QFETCH(EdgeGrid, grid);
    QFETCH(bool, tooManyWalls);
    const rules::GridProof proof = rules::prove(grid);
    QCOMPARE(proof.tooManyWalls, tooManyWalls);
    QCOMPARE(proof.walls, static_cast<int>(grid.walls().size()));
    QVERIFY(!proof.fewest);
    QVERIFY(!rules::drawingOf(grid));
}

void MazeEditTest::aFileTheGameRefusesStillOpensToBeMended()
{
    // The boxed start written out by hand, with a praise line that the game would also refuse.
    std::string text = levels::teacherDrawing(boxedIn().walls(), 3);
    QVERIFY(std::holds_alternative<levels::FileProblem>(rules::teacherMazeFromText(text, levels::Animal::Dog, "x")));
    const auto opened = rules::gridOfText(text);
    QVERIFY(std::holds_alternative<EdgeGrid>(opened));
    QCOMPARE(std::get<EdgeGrid>(opened), boxedIn());
    // A file the reader itself refuses says why.
    const auto broken = rules::gridOfText("rotazioni: tre\n");
    QVERIFY(std::holds_alternative<levels::FileProblem>(broken));
    QCOMPARE(std::get<levels::FileProblem>(broken).what, levels::TextId::FileBadPraiseLine);
}

QTEST_GUILESS_MAIN(MazeEditTest)
#include "tst_mazeedit.moc"
