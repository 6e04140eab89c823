// AVANZA, RUOTA, the wall test and the goal test on the maze window, with the fake desktop.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "platform/drawingboard.h"
#include "replaywindow.h"

using Markers = ReplayWindow::Markers;

namespace {

const QColor red{255, 0, 0};
const QColor white{255, 255, 255};
const QString plain = QStringLiteral("qui devi ruotare!");
const QString seven = QStringLiteral("qui devi ruotare!7!");
// Differs from plain only by the blank at its end. Message lists are compared exactly, so trimming
// a wall's text would fail the rows that expect this one.
const QString blank = QStringLiteral("qui devi ruotare! ");
const QString praise = QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME");
const QString other =
    QStringLiteral("GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!");

}  // namespace

// Qt Test calls the private slots in the order declared. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. Each test body builds its own
// ReplayWindow, so pen, markers, counter and messages start fresh and no test leans on an earlier
// one. The turtle's methods are called directly, and the results are read from the form's fields
// and widgets and from the fake desktop's messages.
class ReplayTest : public QObject {
    Q_OBJECT
private slots:
    void stepIntoWallBouncesBackAndRedrawsHalf();
    void stepFollowsTheLowestMarkerAndTheWalls_data();
    void stepFollowsTheLowestMarkerAndTheWalls();
    void wallOneStepAheadBouncesTheSecondStep();
    void controlloSpeaksForTheFirstWallAndNeverClears_data();
    void controlloSpeaksForTheFirstWallAndNeverClears();
    void ruotaCountsAndTurnsTheLowestMarker_data();
    void ruotaCountsAndTurnsTheLowestMarker();
    void optionAloneChangesOnlyTheArrow();
    void ruotaReadsTheFormsCycleStrings();
    void counterStaysAtTheLimitAndTheMarkerStillTurns();
    void goalEndsTheLevel_data();
    void goalEndsTheLevel();
    void bouncedStepIsTestedWhereItEnds();
};

void ReplayTest::stepIntoWallBouncesBackAndRedrawsHalf()
{
    // Label5 moved up so that it covers y 60 from x 112: the turtle at (100, 60) heads right.
    levels::LevelDefinition level = levels::levelDefinition(1);
    // Index 4 holds wall number 5. Left 112, top 56, width 97 and height 16/3 cover x 112 to 209
    // and y 56 to about 61.3, so y 60 lies inside. The level is altered before the window is built
    // from it.
    level.muri[4] = {5, 112, 56, 97, 16.0f / 3};
    ReplayWindow w(level);
    w.inReplay().showMarkers({false, false, true, false});
    w.putPen(100, 60);
    w.turtle.avanza();

    QCOMPARE(w.desktop.messages, QStringList{plain});
    // A blocked step does not leave the pen where it was: it ends one step of 20 behind the start,
    // on the side away from the wall, here 100 - 20 = 80.
    QCOMPARE(w.form.xPenna, 80);
    QCOMPARE(w.form.yPenna, 60);
    QCOMPARE(w.form.urto, 0);
    for (QLabel *marker : w.form.img)  // all four, visible or not
        QCOMPARE(marker->pos(), QPoint(82, 62));
    // Two stretches meet at 80: red from 60 to 80, behind the place where the pen ends, and white
    // from 80 to 100, over the ground it gave up. The samples keep off 80 and 100, where the
    // colours meet or stop.
    platform::DrawingBoard *board = w.form.Picture1;
    for (int x : {60, 70, 79})
        QCOMPARE(board->drawnAt(x, 60), red);
    for (int x : {81, 90, 99})
        QCOMPARE(board->drawnAt(x, 60), white);
    QCOMPARE(board->drawnAt(103, 60).alpha(), 0);
    // The white used for the erased stretch must not stick, or the next step would draw in white.
    QCOMPARE(board->foreColor(), red);
    QCOMPARE(board->drawWidth(), 1);

    // The next step to the right walks 80..99 clear and redraws the white stretch red.
    w.turtle.avanza();
    QCOMPARE(w.desktop.messages.size(), 1);
    QCOMPARE(w.form.xPenna, 100);
    QCOMPARE(board->drawnAt(90, 60), red);
}

// Markers holds up, down, right and left in that order, and the lowest index shown decides the
// direction. A clear step moves 20, so up from y 449 ends at 429; a blocked one moves 20 the
// opposite way.
void ReplayTest::stepFollowsTheLowestMarkerAndTheWalls_data()
{
    QTest::addColumn<QPoint>("pen");
    QTest::addColumn<Markers>("visible");
    QTest::addColumn<QPoint>("after");
    QTest::addColumn<QStringList>("messages");
    // The first maze's walls.
    QTest::newRow("up from the start") << QPoint(337, 449) << Markers{true, false, false, false} << QPoint(337, 429)
                                       << QStringList{};
    QTest::newRow("up and right shown: up") << QPoint(337, 449) << Markers{true, false, true, false}
                                            << QPoint(337, 429) << QStringList{};
    QTest::newRow("down, right, left shown: down") << QPoint(337, 409) << Markers{false, true, true, true}
                                                   << QPoint(337, 429) << QStringList{};
    QTest::newRow("no marker: nothing") << QPoint(337, 449) << Markers{} << QPoint(337, 449) << QStringList{};
    // The start itself is inside a wall, so the step up from y 50 bounces down to 50 + 20 = 70.
    QTest::newRow("pen already in Label6") << QPoint(66, 50) << Markers{true, false, false, false}
                                           << QPoint(66, 70) << QStringList{plain};
    QTest::newRow("probe on Label7 and Label11") << QPoint(250, 66) << Markers{false, false, true, false}
                                                 << QPoint(230, 66) << QStringList{seven};
    QTest::newRow("down into Label17") << QPoint(290, 320) << Markers{false, true, false, false}
                                       << QPoint(290, 300) << QStringList{blank};
    QTest::newRow("left into Label9") << QPoint(90, 300) << Markers{false, false, false, true} << QPoint(110, 300)
                                      << QStringList{plain};
}

void ReplayTest::stepFollowsTheLowestMarkerAndTheWalls()
{
    QFETCH(QPoint, pen);
    QFETCH(Markers, visible);
    QFETCH(QPoint, after);
    QFETCH(QStringList, messages);
    ReplayWindow w(1);
    w.inReplay().showMarkers(visible);
    w.putPen(pen.x(), pen.y());
    w.turtle.avanza();
    QCOMPARE(QPoint(w.form.xPenna, w.form.yPenna), after);
    QCOMPARE(w.desktop.messages, messages);
    // Zero also in the rows that bounced, though controllo alone leaves its flag at -1 after a
    // hit: a finished step hands no old hit on to the next.
    QCOMPARE(w.form.urto, 0);
    QCOMPARE(w.markers(), visible);  // stepping never turns
    // Only the row without a marker stays put: its image keeps its first place, without the offset
    // of 2 that a step adds, and the board stays transparent there. In the others the starting
    // pixel is opaque, whether red or white.
    const bool moved = visible != Markers{};
    QCOMPARE(w.form.img[0]->pos(), moved ? after + QPoint(2, 2) : QPoint(337, 449));
    QCOMPARE(w.form.Picture1->drawnAt(pen.x(), pen.y()).alpha(), moved ? 255 : 0);
}

void ReplayTest::wallOneStepAheadBouncesTheSecondStep()
{
    // Label5's left edge is x 112, exactly one step ahead of x 92; Label5 covers y 64..69.
    ReplayWindow w(1);
    w.inReplay().showMarkers({false, false, true, false});
    w.putPen(92, 66);
    w.turtle.avanza();
    // The step from 92 ends at 112, right on the wall's left edge, without a hit. The next one
    // starts on that edge and is blocked, which brings the pen back to 92.
    QVERIFY(w.desktop.messages.isEmpty());
    QCOMPARE(w.form.xPenna, 112);
    w.turtle.avanza();
    QCOMPARE(w.desktop.messages, QStringList{plain});
    QCOMPARE(w.form.xPenna, 92);
    for (int x : {93, 100, 111})
        QCOMPARE(w.form.Picture1->drawnAt(x, 66), white);
    QCOMPARE(w.form.Picture1->drawnAt(80, 66), red);
}

void ReplayTest::controlloSpeaksForTheFirstWallAndNeverClears_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("urtoBefore");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("urtoAfter");
    // One press shows one message, the lowest wall's, however many walls lie under the point.
    QTest::newRow("Label7 then Label11") << 1 << QPoint(264, 64) << 0 << QStringList{seven} << -1;
    QTest::newRow("Label1 and Label2 corner") << 3 << QPoint(8, 8) << 0 << QStringList{plain} << -1;
    QTest::newRow("Label1 right edge, Label3") << 2 << QPoint(369, 13) << 0 << QStringList{plain} << -1;
    QTest::newRow("Label24 ends in a blank") << 2 << QPoint(10, 460) << 0 << QStringList{blank} << -1;
    QTest::newRow("below Label1 clear") << 1 << QPoint(200, 14) << 0 << QStringList{} << 0;
    // The flag is both input and output: a hit sets it to -1 and a clear point leaves it as it
    // was, so a caller that wants a fresh answer must zero it first.
    QTest::newRow("clear point keeps a hit") << 1 << QPoint(200, 14) << -1 << QStringList{} << -1;
    QTest::newRow("inside the exit clear") << 1 << QPoint(30, 420) << 0 << QStringList{} << 0;
}

void ReplayTest::controlloSpeaksForTheFirstWallAndNeverClears()
{
    QFETCH(int, level);
    QFETCH(QPoint, point);
    QFETCH(int, urtoBefore);
    QFETCH(QStringList, messages);
    QFETCH(int, urtoAfter);
    ReplayWindow w(level);
    std::int16_t flag = static_cast<std::int16_t>(urtoBefore);
    std::optional<int> flagAtFirstMessage;
    // The handler reads flag by reference while controllo is still running and keeps only the
    // first value seen. In a row that starts at 0 it must see 0, even though flag is -1 on return.
    w.desktop.onMessage = [&](const QString &) {
        if (!flagAtFirstMessage)
            flagAtFirstMessage = flag;
    };
    const auto x = static_cast<std::int16_t>(point.x()), y = static_cast<std::int16_t>(point.y());
    w.turtle.controllo(x, y, flag);
    QCOMPARE(w.desktop.messages, messages);
    QCOMPARE(int{flag}, urtoAfter);
    if (!messages.isEmpty())
        QCOMPARE(*flagAtFirstMessage, urtoBefore);  // the first message comes before the flag is set
}

void ReplayTest::ruotaCountsAndTurnsTheLowestMarker_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<Markers>("before");
    QTest::addColumn<Markers>("after");
    const Markers up{true, false, false, false}, down{false, true, false, false};
    const Markers right{false, false, true, false}, left{false, false, false, true};
    QTest::newRow("clockwise up to right") << true << up << right;
    QTest::newRow("clockwise right to down") << true << right << down;
    QTest::newRow("clockwise down to left") << true << down << left;
    QTest::newRow("clockwise left to up") << true << left << up;
    QTest::newRow("counter up to left") << false << up << left;
    QTest::newRow("counter left to down") << false << left << down;
    QTest::newRow("counter down to right") << false << down << right;
    QTest::newRow("counter right to up") << false << right << up;
    // Up is the lowest shown, so only it turns. Clockwise it lands on right, which is already
    // shown, and one marker is left; the other way it lands on left while right stays, leaving
    // two.
    QTest::newRow("clockwise, up and right shown") << true << Markers{true, false, true, false} << right;
    QTest::newRow("counter, up and right shown") << false << Markers{true, false, true, false}
                                                 << Markers{false, false, true, true};
    QTest::newRow("no marker still counts") << false << Markers{} << Markers{};
}

void ReplayTest::ruotaCountsAndTurnsTheLowestMarker()
{
    QFETCH(bool, clockwise);
    QFETCH(Markers, before);
    QFETCH(Markers, after);
    ReplayWindow w(2);
    w.inReplay().showMarkers(before);
    (clockwise ? w.form.optOrario : w.form.optAntiorario)->click();
    w.form.lblConta->setText(QStringLiteral("9"));
    w.turtle.ruota();
    QCOMPARE(w.form.lblConta->text(), QStringLiteral("10"));
    QCOMPARE(w.markers(), after);
    // isHidden tells whether the widget itself was hidden and does not depend on the window being
    // on screen, as isVisible would.
    QCOMPARE(w.form.imgOrario->isHidden(), !clockwise);
    QCOMPARE(w.form.imgAnti->isHidden(), clockwise);
}

void ReplayTest::optionAloneChangesOnlyTheArrow()
{
    ReplayWindow w(1);
    w.inReplay();
    w.form.optAntiorario->click();
    QVERIFY(w.form.imgOrario->isHidden());
    QVERIFY(!w.form.imgAnti->isHidden());
    QCOMPARE(w.markers(), (Markers{true, false, false, false}));
    QCOMPARE(w.form.lblConta->text(), QStringLiteral("0"));
    // Four turns the same way come back to the start and count four.
    for (int i = 0; i < 4; ++i)
        w.turtle.ruota();
    QCOMPARE(w.markers(), (Markers{true, false, false, false}));
    QCOMPARE(w.form.lblConta->text(), QStringLiteral("4"));
}

void ReplayTest::ruotaReadsTheFormsCycleStrings()
{
    // The cycles are form variables set by Load; RUOTA turns by what they hold.
    ReplayWindow w(1);
    // Each digit is a marker's index and the digit after it is the next marker, wrapping at the
    // end. In 2130, up (0) is last and goes round to 2, right; in 2031, 0 is followed by 3, left.
    QCOMPARE(w.form.sequenzaOraria, QStringLiteral("2130"));
    QCOMPARE(w.form.sequenzaAntioraria, QStringLiteral("2031"));
    w.inReplay();
    // The clockwise option stays chosen, but its string now holds the other cycle, so up turns to
    // left instead of right. A turn fixed by the option alone would fail here.
    w.form.sequenzaOraria = w.form.sequenzaAntioraria;
    w.turtle.ruota();
    QCOMPARE(w.markers(), (Markers{false, false, false, true}));
}

void ReplayTest::counterStaysAtTheLimitAndTheMarkerStillTurns()
{
    ReplayWindow w(1);
    w.inReplay();
    // 32767 is the largest signed 16-bit value. One more turn must neither wrap to a negative
    // count nor keep the marker from going from up to right.
    w.form.lblConta->setText(QStringLiteral("32767"));
    w.turtle.ruota();
    QCOMPARE(w.form.lblConta->text(), QStringLiteral("32767"));
    QCOMPARE(w.markers(), (Markers{false, false, true, false}));
}

void ReplayTest::goalEndsTheLevel_data()
{
    QTest::addColumn<QPoint>("pen");
    // Text, as the label holds it. QTest's stream operator turns the char literals in the rows
    // into QString, so they fit this column.
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("result");  // empty: the level goes on
    // The first maze's exit: left 0, top 400, 57 x 41; target 10.
    QTest::newRow("left edge") << QPoint(0, 420) << "10" << praise;
    QTest::newRow("right edge") << QPoint(57, 420) << "10" << praise;
    QTest::newRow("top edge") << QPoint(20, 400) << "10" << praise;
    QTest::newRow("bottom edge") << QPoint(20, 441) << "10" << praise;
    QTest::newRow("left of it") << QPoint(-1, 420) << "10" << QString();
    QTest::newRow("right of it") << QPoint(58, 420) << "10" << QString();
    QTest::newRow("above it") << QPoint(20, 399) << "10" << QString();
    QTest::newRow("below it") << QPoint(20, 442) << "10" << QString();
    // The praise needs exactly 10 turns; 9 gets the other text just as 11 does, and the level ends
    // in both cases.
    QTest::newRow("one turn more") << QPoint(30, 420) << "11" << other;
    QTest::newRow("one turn less") << QPoint(30, 420) << "9" << other;
}

void ReplayTest::goalEndsTheLevel()
{
    QFETCH(QPoint, pen);
    QFETCH(QString, counter);
    QFETCH(QString, result);
    ReplayWindow w(1);
    w.inReplay();
    const QString before = w.form.lblTitolo->text();
    const QPoint animal = w.form.imgTarta->pos();
    w.form.lblConta->setText(counter);
    const auto x = static_cast<std::int16_t>(pen.x()), y = static_cast<std::int16_t>(pen.y());
    w.turtle.finale(x, y);
    // The goal speaks through the title label, so the desktop has no message whether the level
    // ends or goes on.
    QVERIFY(w.desktop.messages.isEmpty());
    if (result.isEmpty()) {
        QVERIFY(!w.finished());
        QVERIFY(w.form.cmdRuota->isEnabled());
        QCOMPARE(w.form.lblTitolo->text(), before);
        QCOMPARE(w.form.imgTarta->pos(), animal);
        QVERIFY(!w.form.Image2->isHidden());
        return;
    }
    QCOMPARE(w.form.lblTitolo->text(), result);
    QCOMPARE(w.form.lblTitolo->font().pixelSize(), 16);
    QVERIFY(w.form.lblTitolo->font().bold());
    QCOMPARE(w.form.lblTitolo->palette().color(QPalette::WindowText), red);
    QVERIFY(w.form.Image2->isHidden());
    QCOMPARE(w.form.imgTarta->pos(), w.form.Image2->pos());
    QVERIFY(!w.form.Command1->isEnabled() && !w.form.Command1->isHidden());
    QVERIFY(!w.form.cmdRuota->isEnabled() && !w.form.cmdRuota->isHidden());
    QCOMPARE(w.form.lblConta->text(), counter);
}

void ReplayTest::bouncedStepIsTestedWhereItEnds()
{
    // Down from (37, 425) meets Label23 at y 440 and bounces to (37, 405), inside the exit; without
    // the bounce the pen would have ended at (37, 445), below it.
    ReplayWindow w(1);
    w.inReplay().showMarkers({false, true, false, false});
    w.putPen(37, 425);
    // Equal to the first maze's target, so that the ending is praise and not the other text.
    w.form.lblConta->setText(QStringLiteral("10"));
    w.turtle.avanza();
    QCOMPARE(w.desktop.messages, QStringList{blank});
    QCOMPARE(QPoint(w.form.xPenna, w.form.yPenna), QPoint(37, 405));
    QCOMPARE(w.form.img[1]->pos(), QPoint(39, 407));
    QVERIFY(w.finished());
    QCOMPARE(w.form.lblTitolo->text(), praise);
}

QTEST_MAIN(ReplayTest)
#include "tst_replay.moc"
#include "window/mazewindow.h"
