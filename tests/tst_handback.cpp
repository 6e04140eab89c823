// The hand is never lost: a drag that ends with no drop on the board or the exit, and no message
// putting the hand back, leaves it where a drop at the last board point would have.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "formdriver.h"
#include "formstate.h"
#include "mazedriver.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "windowfixture.h"
#include "platform/drawingboard.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"

using namespace maze;
using window::MazeForm;

namespace {

// Drives a drag of the hand with pointer events, ends it in some way other than a drop on the
// board, and checks where Image1 then stands. A drag that had reached the board leaves the hand at
// the last point there, one that never did leaves it at its start, and one cut by a message sends
// it to a place the level sets. The tests open a maze through the fixture, which supplies the form
// and the recording desktop. The data rows choose level and points, and Ending chooses how the
// drag stops.
enum class Ending { OnPicture, FocusLost, LevelKey, Hidden };

}  // namespace

class HandBackTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void init() { forgetDesktop(); }
    void cleanup() { closeWindow(); }
    void dragEndedWithoutDropShowsTheHandAtTheLastBoardPoint_data();
    void dragEndedWithoutDropShowsTheHandAtTheLastBoardPoint();
    void dragThatNeverReachedTheBoardLeavesTheHandWhereItWas();
    void aMessageEndingTheDragPutsTheHandBackOnlyAtItsOwnPlace_data();
    void aMessageEndingTheDragPutsTheHandBackOnlyAtItsOwnPlace();

};

void HandBackTest::dragEndedWithoutDropShowsTheHandAtTheLastBoardPoint_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("picture");  // released over it; shown at (300, 380) unless the animal
    QTest::addColumn<QPoint>("last");      // the last pointer event over the board
    QTest::newRow("frmlab2 release on the dog") << 1 << Ending::OnPicture << "imgTarta" << QPoint(290, 430);
    QTest::newRow("frmlab3 release on the rabbit") << 2 << Ending::OnPicture << "imgTarta" << QPoint(190, 210);
    QTest::newRow("frmlab1 release on the turtle") << 3 << Ending::OnPicture << "imgTarta" << QPoint(300, 420);
    QTest::newRow("frmlab2 release on a marker") << 1 << Ending::OnPicture << "img2" << QPoint(330, 385);
    QTest::newRow("frmlab2 release on the smile") << 1 << Ending::OnPicture << "Image2" << QPoint(345, 390);
    QTest::newRow("frmlab2 focus lost") << 1 << Ending::FocusLost << "" << QPoint(331, 402);
    QTest::newRow("frmlab3 level button by the keyboard") << 2 << Ending::LevelKey << "" << QPoint(190, 210);
    QTest::newRow("frmlab1 window hidden") << 3 << Ending::Hidden << "" << QPoint(300, 420);
}

void HandBackTest::dragEndedWithoutDropShowsTheHandAtTheLastBoardPoint()
{
    QFETCH(int, level);
    QFETCH(Ending, ending);
    QFETCH(QString, picture);
    QFETCH(QPoint, last);
    open(level);
    MazeForm &f = *form;
    int levelAsked = 0;
    connect(&f, &MazeForm::levelRequested, this, [&](int n) { levelAsked = n; });
    // Null for the rows without a picture; only the OnPicture case uses it.
    auto *over = picture.isEmpty() ? nullptr : f.Picture1->findChild<QWidget *>(picture);
    if (over && over != f.imgTarta) {
        over->move(300, 380);
        over->show();
    }
    const QRectF bar = barOf(f);
    pickUpHand(f);
    follow(f, routeTo(f, last));
    QVERIFY(f.Image1->isHidden());
    // Counted after the walk and before the ending, so the comparison below shows that the ending
    // neither adds a dot nor clears the trail.
    const int trail = formstate::drawnPixels(f);
    // Declared before the switch because a case label may not jump past its construction, and
    // because it must keep the focus while the checks below run.
    QWidget other;
    switch (ending) {
    case Ending::OnPicture:
        drive::move(&f, drive::centre(over));
        // Proves that the release point really belongs to the picture; if something covered it,
        // the row would test another ending.
        QCOMPARE(f.childAt(drive::centre(over)), over);
        drive::release(&f, drive::centre(over));
        break;
    case Ending::FocusLost:
        other.show();
        other.activateWindow();
        // Activation is asynchronous: without the wait the form might not yet have lost the focus.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        break;
    case Ending::LevelKey:
        // Pressed by the keyboard because a click would bring in pointer events of its own.
        f.Command3->setFocus();
        QTest::keyClick(f.windowHandle(), Qt::Key_Space);
        QCOMPARE(levelAsked, f.level().destinoCommand3.level);
        break;
    case Ending::Hidden:
        f.hide();
        break;
    }
    QVERIFY(!f.drag().isActive());
    QVERIFY(!f.Image1->isHidden());
    // pos() is the top left corner, so the hand's corner, not its centre, lands on the last point:
    // (331, 402) in the focus row.
    QCOMPARE(f.Image1->pos(), last);
    QCOMPARE(formstate::drawnPixels(f), trail);
    QVERIFY(drawn(f, last));
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(barOf(f), bar);
    QCOMPARE(f.phase(), window::Phase::Tracing);
}

void HandBackTest::dragThatNeverReachedTheBoardLeavesTheHandWhereItWas()
{
    open(1);
    MazeForm &f = *form;
    const QPoint start = f.Image1->pos();
    drive::press(&f, drive::centre(f.Image1));
    // A move of 4 right and 3 up stays close to where the hand was taken, so there is no board
    // point to fall back on.
    drive::move(&f, drive::centre(f.Image1) + QPoint(4, -3));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!f.drag().isActive());
    QCOMPARE(f.Image1->pos(), start);
    QVERIFY(!f.Image1->isHidden());
    QCOMPARE(formstate::drawnPixels(f), 0);
}

void HandBackTest::aMessageEndingTheDragPutsTheHandBackOnlyAtItsOwnPlace_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("handBack");  // the level's manoDopoUrto or manoFuoriLavagna
    QTest::newRow("frmlab2 bump on Label19") << 1 << QPoint(330, 400) << QPoint(226, 400) << QPoint(312, 448);
    // The move is one jump of 370 pixels, from x 330 to 700, so what lies between must be found on
    // the way and not at the end point.
    QTest::newRow("frmlab2 flick out across Label3") << 1 << QPoint(330, 400) << QPoint(700, 400) << QPoint(312, 448);
}

void HandBackTest::aMessageEndingTheDragPutsTheHandBackOnlyAtItsOwnPlace()
{
    QFETCH(int, level);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, handBack);
    open(level);
    MazeForm &f = *form;
    // While the message is open the hand is still hidden: it never shows at the last board point.
    bool shownDuringMessage = true;
    // The flag starts as true, so the check below also fails if no message ever opens.
    desktop.onMessage = [&](const QString &) { shownDuringMessage = !f.Image1->isHidden(); };
    pickUpHand(f);
    follow(f, routeTo(f, from));
    moveOnBoard(f, to);
    QCOMPARE(desktop.messages.size(), 1);
    QVERIFY(!shownDuringMessage);
    QCOMPARE(f.Image1->pos(), handBack);
    QVERIFY(!f.Image1->isHidden());
}

QTEST_MAIN(HandBackTest)
#include "tst_handback.moc"
