/*
 * Checks what AGGIORNA restores, by driving a shown window into a given state, pressing the button
 * and reading the form back. The states are a finished replay, an emptied patience meter, a trail
 * half drawn and a drag still in progress. Expected positions come from the tables below, indexed
 * by level. WindowFixture supplies the window and the recording desktop: init clears its record
 * before each test, and cleanup closes the window after it.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "formdriver.h"
#include "formstate.h"
#include "mazedriver.h"
#include "levels/leveldefinition.h"
#include "platform/drawingboard.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "windowfixture.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/play/turtle.h"
#include "window/form/text.h"

using namespace maze;
using window::MazeForm;

namespace {

// Where AGGIORNA puts things back on each level, from the level tables.
struct Reset {
    // The pen is both the form's xPenna and yPenna and the place of all four direction markers
    // after a reset.
    QPoint hand, animal, pen;
    QRectF bar;
};
// Looked up as level - 1, so the rows must stay in level order. The third maze has the taller bar,
// 137 pixels against 113.
const Reset resets[] = {
    {{312, 448}, {272, 448}, {337, 449}, {424, 392, 73, 113}},
    {{196, 232}, {176, 224}, {216, 256}, {424, 392, 73, 113}},
    {{312, 448}, {272, 456}, {337, 449}, {416, 384, 73, 137}},
};

// One point for each level, in the same order, where the carried hand paints its trail and no wall
// message appears.
const QPoint openCorridor[] = {{290, 420}, {225, 200}, {300, 420}};

}  // namespace

// QObject has to be the first base class, as moc requires; the fixture follows, privately.
class AggiornaTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void init() { forgetDesktop(); }
    void cleanup() { closeWindow(); }
    void levels_data();
    void resetAfterTheGoalStartsTracingAgain_data() { levels_data(); }
    void resetAfterTheGoalStartsTracingAgain();
    void resetAfterThePatienceRanOutRefillsTheMeter_data() { levels_data(); }
    void resetAfterThePatienceRanOutRefillsTheMeter();
    void resetWhileTracingWipesTheTrailAndReturnsTheHand_data() { levels_data(); }
    void resetWhileTracingWipesTheTrailAndReturnsTheHand();
    void resetKeepsTheChosenRotationDirection();
    void resetTwiceIsResetOnce();
    void resetByKeyboardMidDragEndsTheDrag();

};

// Shared by the tests that run on each level. Qt Test does not run a slot whose name ends in _data
// as a test of its own.
void AggiornaTest::levels_data()
{
    maze::levelRows();
}

void AggiornaTest::resetAfterTheGoalStartsTracingAgain()
{
    QFETCH(int, level);
    const Reset &r = resets[level - 1];
    MazeForm &f = open(level);
    traceToExit(f);
    // A step and a turn first, so that there is a drawing, a count and a moved turtle to undo.
    drive::click(f.Command1);
    drive::click(f.cmdRuota);
    // The ending is called directly, which spares the test a walk to the exit on each level.
    window::MazeWindow::of(f).turtle->finale(17, 420);  // the turtle's step ended in the exit
    QVERIFY(!f.Command1->isEnabled());
    QVERIFY(formstate::drawnPixels(f) > 0);

    drive::click(f.cmdGomma);
    QCOMPARE(f.imgTarta->pos(), r.animal);
    QVERIFY(!f.imgTarta->isHidden());
    QCOMPARE(f.Image1->pos(), r.hand);
    QVERIFY(!f.Image1->isHidden());
    QCOMPARE(formstate::drawnPixels(f), 0);
    // isHidden reads the widget's own flag, so a control does not pass merely because its parent
    // is hidden, as it would with isVisible.
    for (const QWidget *hidden : std::initializer_list<const QWidget *>{f.Command1, f.Frame1, f.Image2, f.lblConta,
                                                                         f.lblNumero, f.imgNo, f.img[0], f.img[1],
                                                                         f.img[2], f.img[3]})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    for (const QLabel *marker : f.img)
        QCOMPARE(marker->pos(), r.pen);
    QCOMPARE(QPoint(f.xPenna, f.yPenna), r.pen);
    QCOMPARE(f.passo, 20);
    QCOMPARE(f.limiteX, 360);
    QCOMPARE(f.limiteY, 480);
    QCOMPARE(f.urto, 0);
    QVERIFY(f.Command1->isEnabled());
    QVERIFY(f.cmdRuota->isEnabled());
    QCOMPARE(f.lblConta->text(), QStringLiteral("0"));
    QCOMPARE(f.lblTitolo->text(), window::text(f.level().titoloAggiorna));
    QCOMPARE(f.lblTitolo->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(f.lblTitolo->font().pixelSize(), 12);
    QVERIFY(!f.lblTitolo->font().bold());
    // The drawing colour is AVANZA's to set; the width is back to the trail's.
    QCOMPARE(f.Picture1->foreColor(), QColor(255, 0, 0));
    QCOMPARE(f.Picture1->drawWidth(), 2);
    // A fresh drag proves that tracing really works again, beyond the fields having their old
    // values.
    drive::press(&f, drive::centre(f.Image1));
    drive::move(&f, board(f, openCorridor[level - 1]));
    const QPoint p = openCorridor[level - 1];
    QCOMPARE(f.Picture1->drawnAt(p.x() - 1, p.y() - 1).alpha(), 255);
    drive::release(&f, board(f, p));
    // One stop of the hand paints one dot of the trail's width, 2 x 2 = 4 pixels; the pixel
    // checked above is its upper left part.
    QCOMPARE(formstate::drawnPixels(f), 4);
}

void AggiornaTest::resetAfterThePatienceRanOutRefillsTheMeter()
{
    QFETCH(int, level);
    MazeForm &f = open(level);
    // Each round carries the hand into the wall until the sad face shows. In the first maze the
    // twelfth bump of 10 empties the 113 pixels; the limit of 20 keeps a meter that never empties
    // from looping for ever.
    for (int n = 0; n < 20 && f.imgNo->isHidden(); ++n)
        carry(f, {{370, 244}});  // Label3, the right side
    QVERIFY(!f.imgNo->isHidden());
    QCOMPARE(barOf(f).height(), 0.0);

    drive::click(f.cmdGomma);
    // The whole rectangle is compared, so the bar must regain its place as well as its height.
    QCOMPARE(barOf(f), resets[level - 1].bar);
    for (const QWidget *shown : std::initializer_list<const QWidget *>{f.Shape2, f.lines[0], f.lines[1], f.lines[2],
                                                                        f.lblPazienza})
        QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
    QVERIFY(f.imgNo->isHidden());
}

void AggiornaTest::resetWhileTracingWipesTheTrailAndReturnsTheHand()
{
    QFETCH(int, level);
    MazeForm &f = open(level);
    carry(f, {openCorridor[level - 1], openCorridor[level - 1] + QPoint(0, 6)});
    QCOMPARE(f.Image1->pos(), openCorridor[level - 1] + QPoint(0, 6));
    // Two stops 6 pixels apart leave two separate dots of 4 pixels, 8 in all.
    QCOMPARE(formstate::drawnPixels(f), 8);
    drive::click(f.cmdGomma);
    QCOMPARE(formstate::drawnPixels(f), 0);
    QCOMPARE(f.Image1->pos(), resets[level - 1].hand);
    QVERIFY(!f.Image1->isHidden());
    QVERIFY(desktop.messages.isEmpty());
}

void AggiornaTest::resetKeepsTheChosenRotationDirection()
{
    MazeForm &f = open(1);
    traceToExit(f);
    // The direction can be clicked only in replay, so the hand is taken to the exit first.
    drive::click(f.optAntiorario);
    QVERIFY(f.optAntiorario->isChecked());
    QVERIFY(!f.imgAnti->isHidden());
    drive::click(f.cmdGomma);
    QVERIFY(f.optAntiorario->isChecked());
    QVERIFY(!f.optOrario->isChecked());
    QVERIFY(!f.imgAnti->isHidden());
    QVERIFY(f.imgOrario->isHidden());
}

void AggiornaTest::resetTwiceIsResetOnce()
{
    MazeForm &f = open(3);
    traceToExit(f);
    drive::click(f.Command1);
    drive::click(f.cmdRuota);
    drive::click(f.cmdGomma);
    // The state after the first press is the yardstick, so this test finds only what a second
    // press changes; the tests above check the first.
    const QStringList once = formstate::describe(f);
    drive::click(f.cmdGomma);
    QCOMPARE(formstate::describe(f), once);
}

void AggiornaTest::resetByKeyboardMidDragEndsTheDrag()
{
    MazeForm &f = open(1);
    pickUpHand(f);
    moveOnBoard(f, openCorridor[0]);
    QVERIFY(drawn(f, openCorridor[0]));
    // The focus is set from code because the pointer is busy holding the hand. The check that
    // follows shows that the change of focus alone leaves the drag running, so it is the Space
    // press that ends it.
    f.cmdGomma->setFocus();
    QVERIFY(f.drag().isActive());
    QTest::keyClick(f.windowHandle(), Qt::Key_Space);
    QVERIFY(!f.drag().isActive());
    // The next move paints nothing on the clean board, and the hand stays where AGGIORNA put it.
    moveOnBoard(f, openCorridor[0] + QPoint(0, 6));
    QCOMPARE(formstate::drawnPixels(f), 0);
    QCOMPARE(f.Image1->pos(), resets[0].hand);
    QVERIFY(!f.Image1->isHidden());
    QVERIFY(desktop.messages.isEmpty());
}

QTEST_MAIN(AggiornaTest)
#include "tst_aggiorna.moc"
