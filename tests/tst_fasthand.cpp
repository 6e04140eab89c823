// A fast hand: pointer events far apart still meet every wall, the window's surface and the exit
// on the straight way between them, through real pointer events on a shown window.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <random>

#include "formdriver.h"
#include "formstate.h"
#include "mazedriver.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "windowfixture.h"
#include "window/form/mazeform.h"

using namespace maze;
using window::MazeForm;
using window::Phase;

namespace {

const QString bump = QStringLiteral("BRRRR! hai bruciato!");
const QString offBoard = QStringLiteral("Non uscire dalla lavagna!");

}  // namespace

class FastHandTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void init() { forgetDesktop(); }
    void cleanup() { closeWindow(); }
    void oneJumpMeetsWhatLiesOnItsWay_data();
    void oneJumpMeetsWhatLiesOnItsWay();
    void burstsOfSmallMovesNeverCrossAWall_data();
    void burstsOfSmallMovesNeverCrossAWall();

};

void FastHandTest::oneJumpMeetsWhatLiesOnItsWay_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("from");     // board pixels, reached along a way clear of the walls
    QTest::addColumn<QPoint>("to");       // board pixels, one pointer move away
    QTest::addColumn<QString>("message"); // the one message the jump gives, or none
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("newDots");     // 2 x 2 dots added to the trail when no message wipes it

    const Phase tracing = Phase::Tracing, replay = Phase::Replay;
    QTest::newRow("frmlab2 across Label19, the measured jump") << 1 << QPoint(330, 400) << QPoint(226, 400) << bump << tracing << 0;
    QTest::newRow("frmlab2 over the dog onto Label4") << 1 << QPoint(290, 440) << QPoint(290, 484) << bump << tracing << 0;
    QTest::newRow("frmlab2 across Label3 out of the window") << 1 << QPoint(330, 400) << QPoint(700, 400) << bump << tracing << 0;
    QTest::newRow("frmlab2 into the exit") << 1 << QPoint(140, 420) << QPoint(5, 420) << QString() << replay << 0;
    // The exit ends the drag: the rest of the jump, off the board, counts for nothing.
    QTest::newRow("frmlab2 through the exit off the board") << 1 << QPoint(140, 420) << QPoint(-60, 420) << QString() << replay << 0;
    QTest::newRow("frmlab2 along a free corridor") << 1 << QPoint(140, 420) << QPoint(60, 430) << QString() << tracing << 1;
    QTest::newRow("frmlab2 onto the dog") << 1 << QPoint(290, 420) << QPoint(290, 460) << QString() << tracing << 0;

    QTest::newRow("frmlab3 across Label22") << 2 << QPoint(140, 460) << QPoint(170, 460) << bump << tracing << 0;
    QTest::newRow("frmlab3 into the exit") << 2 << QPoint(140, 420) << QPoint(5, 420) << QString() << replay << 0;
    QTest::newRow("frmlab3 through the exit off the board") << 2 << QPoint(140, 420) << QPoint(-60, 420) << QString() << replay << 0;
    QTest::newRow("frmlab3 along a free corridor") << 2 << QPoint(260, 420) << QPoint(60, 420) << QString() << tracing << 1;

    QTest::newRow("frmlab1 across Label14") << 3 << QPoint(200, 460) << QPoint(240, 460) << bump << tracing << 0;
    QTest::newRow("frmlab1 across Label24 beside the exit") << 3 << QPoint(150, 465) << QPoint(-60, 436) << bump << tracing << 0;
    QTest::newRow("frmlab1 into the exit") << 3 << QPoint(150, 465) << QPoint(20, 436) << QString() << replay << 0;
    QTest::newRow("frmlab1 through the exit off the board") << 3 << QPoint(45, 438) << QPoint(-60, 438) << QString() << replay << 0;
    QTest::newRow("frmlab1 along a free corridor") << 3 << QPoint(200, 460) << QPoint(30, 470) << QString() << tracing << 1;
}

void FastHandTest::oneJumpMeetsWhatLiesOnItsWay()
{
    QFETCH(int, level);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, message);
    QFETCH(Phase, phase);
    QFETCH(int, newDots);
    open(level);
    MazeForm &f = *form;
    pickUpHand(f);
    follow(f, routeTo(f, from));
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(f.phase(), Phase::Tracing);
    const int before = formstate::drawnPixels(f);
    moveOnBoard(f, to);
    QCOMPARE(desktop.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.phase(), phase);
    QCOMPARE(formstate::drawnPixels(f), message.isEmpty() ? before + 4 * newDots : 0);
    if (newDots)
        QVERIFY(drawn(f, to));
    // A message or the exit ends the drag.
    QCOMPARE(f.drag().isActive(), message.isEmpty() && phase == Phase::Tracing);
}

void FastHandTest::burstsOfSmallMovesNeverCrossAWall_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("beyond");  // the far side of one wall
    QTest::newRow("frmlab2 Label19") << 1 << QPoint(300, 400) << QPoint(230, 400);
    QTest::newRow("frmlab3 Label22") << 2 << QPoint(130, 460) << QPoint(180, 460);
    QTest::newRow("frmlab1 Label14") << 3 << QPoint(190, 460) << QPoint(245, 460);
}

void FastHandTest::burstsOfSmallMovesNeverCrossAWall()
{
    QFETCH(int, level);
    QFETCH(QPoint, from);
    QFETCH(QPoint, beyond);
    std::mt19937 random(20261222);
    open(level);
    MazeForm &f = *form;
    constexpr int sweeps = 40;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        const std::vector<QPoint> way = routeTo(f, from);
        pickUpHand(f);
        follow(f, way);
        // Moves of 2 to 9 pixels towards the far side, wandering up and down a little.
        QPoint p = from;
        while (f.drag().isActive() && (p - beyond).manhattanLength() > 6) {
            const int dx = beyond.x() > p.x() ? 1 : -1;
            p += QPoint(dx * std::uniform_int_distribution<int>(2, 9)(random),
                        std::uniform_int_distribution<int>(-2, 2)(random));
            moveOnBoard(f, p);
        }
        QVERIFY2(!f.drag().isActive(), qPrintable(QString("sweep %1 crossed without a bump").arg(sweep)));
        QCOMPARE(desktop.messages.size(), sweep + 1);
        QCOMPARE(formstate::drawnPixels(f), 0);
        releaseOnBoard(f, p);
        f.aggiorna();  // a full meter and the hand at its start for the next sweep
    }
}

QTEST_MAIN(FastHandTest)
#include "tst_fasthand.moc"
