/*
 * Drives a real maze form with simulated pointer and touch events and checks what tracing by hand
 * does to it. A test usually opens a level through the window fixture, picks up the hand, moves it
 * over the board and lets it go, then compares the widgets, the drawing and the messages the fake
 * desktop recorded. A touch on a wall ends the drag, clears the trail and costs patience, while
 * reaching the exit ends it and starts the replay. The order of calls matters: board moves count
 * for something only between a press on the hand and the end of that drag.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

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
#include "window/form/text.h"

using namespace maze;
using window::MazeForm;

namespace {

// The scolding expected on a wall touch, compared whole and in sequence, so a second message for
// the same touch fails too.
const QString bump = QStringLiteral("BRRRR! hai bruciato!");
const QString offBoard = QStringLiteral("Non uscire dalla lavagna!");

// Board points in open corridors of each level, away from the hand, the animal and the walls.
const QPoint freePoints[][2] = {{{290, 420}, {350, 300}}, {{225, 200}, {185, 190}}, {{300, 420}, {350, 300}}};

// A point of Label3, the right side, on every level.
const QPoint rightWall(370, 244);

// The expected colour is read from the level that is open, so a pixel check holds on each maze
// without a colour written into the test.
QColor trailOf(const MazeForm &form)
{
    const levels::Rgb c = form.level().coloreTraccia;
    return QColor(c.r, c.g, c.b);
}

// The replay phase with the hand on the board, in the open corner by the hand's start (first
// maze). The exit ends the drag and keeps the hand, so no drag leads here any more; the board's
// handlers still hold for a hand shown in the replay, and these tests keep them honest.
void showHandInTheReplay(MazeForm &f)
{
    maze::traceToExit(f);
    QVERIFY(f.Command1->isVisible());
    QVERIFY(f.Image1->isHidden());
    // Arriving at the exit has hidden the hand, so it is placed and shown here; a test can then
    // press on it as in the first phase.
    f.Image1->move(350, 420);
    f.Image1->show();
}

// One whole bump: the hand carried onto a wall and let go.
void bumpOnce(MazeForm &form) { maze::carry(form, {rightWall}); }

}  // namespace

// QObject stands first among the bases because moc requires it; the fixture is a private base that
// only the tests use. QtTest runs the private slots as tests, except init and cleanup, which
// surround each data row, and the _data slots, which supply the rows.
class TracingTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    // Messages of an earlier row must not be counted in this one: several tests compare the whole
    // list or expect it to be empty.
    void init() { forgetDesktop(); }
    // Runs after a failed row as well, so the next one opens its own window with a full bar and an
    // empty board.
    void cleanup() { closeWindow(); }
    void levels_data();

    // QtTest finds the rows by the test's name plus _data, so the shared level rows need this
    // forwarding slot.
    void boardMovesPaintDotsOfTheTrail_data() { levels_data(); }
    void boardMovesPaintDotsOfTheTrail();
    void noDotWhereThePointerIsOverAPicture_data();
    void noDotWhereThePointerIsOverAPicture();
    void dropOnTheBoardPutsTheHandCornerAtTheDropPoint_data();
    void dropOnTheBoardPutsTheHandCornerAtTheDropPoint();
    void releaseOverTheHandChangesNothing();
    void pressThatComesAsADoubleClickPicksUpTheHand();
    void wallTouchScoldsOnceAndStartsOver_data();
    void wallTouchScoldsOnceAndStartsOver();
    void bumpsEmptyTheBarAtTheLast_data();
    void bumpsEmptyTheBarAtTheLast();
    void barOfExactlyTenEmptiesWithoutTheSadFace();
    void bumpOnAnEmptyMeterChangesNothingButStillScolds();
    void goingPastTheExitChangesNothing_data();
    void goingPastTheExitChangesNothing();
    void theMeterIsTheWindowsSurfaceForThePointer_data();
    void theMeterIsTheWindowsSurfaceForThePointer();
    void hoveringOverTheExitStartsTheReplay_data();
    void hoveringOverTheExitStartsTheReplay();
    void exitAgainInTheReplayShowsUpMarkerAndPraise();
    void trailIsOnePixelOnceAvanzaWasPressed();
    void touchDragPaintsDots();

};


// The rows must supply the int column "level" with values from 1 to 3, since the test fetches it
// by that name and uses level - 1 as an index into freePoints.
void TracingTest::levels_data()
{
    maze::levelRows();
}

// Moves to two distant points and checks the pixels inside and just outside each dot, then the
// total for the board.
void TracingTest::boardMovesPaintDotsOfTheTrail()
{
    QFETCH(int, level);
    MazeForm &f = open(level);
    const QPoint a = freePoints[level - 1][0], b = freePoints[level - 1][1];
    // Both points must be bare board: a control under the pointer would keep the dot from being
    // painted and the test would fail for the wrong reason.
    QVERIFY(!f.Picture1->childAt(a) && !f.Picture1->childAt(b));
    pickUpHand(f);
    QVERIFY(QGuiApplication::overrideCursor());
    moveOnBoard(f, a);
    QVERIFY(f.Image1->isHidden());
    moveOnBoard(f, b);
    // Width 2: a 2 x 2 dot centred on the pointer, and nothing joins the two dots.
    for (QPoint p : {a, b}) {
        // These offsets cover one pixel left and up from the pointer as well as its own: at (290,
        // 420) the dot fills columns 289 and 290 of rows 419 and 420.
        for (QPoint d : {QPoint(-1, -1), QPoint(0, -1), QPoint(-1, 0), QPoint(0, 0)})
            QCOMPARE(f.Picture1->drawnAt(p.x() + d.x(), p.y() + d.y()), trailOf(f));
        // The nearest pixels outside the dot on its four sides, lying at +1 and at -2 because the
        // dot extends to the left and up.
        for (QPoint d : {QPoint(1, 0), QPoint(0, 1), QPoint(-2, 0), QPoint(0, -2)})
            QVERIFY(!drawn(f, p + d));
    }
    // Two dots of 2 x 2 pixels make 8. A line between them, or a dot painted by the press itself,
    // would raise the count.
    QCOMPARE(formstate::drawnPixels(f), 8);
    releaseOnBoard(f, b);
    QVERIFY(desktop.messages.isEmpty());
}

// The names are object names looked up with findChild, so they must match those the form gives its
// pictures.
void TracingTest::noDotWhereThePointerIsOverAPicture_data()
{
    QTest::addColumn<QString>("picture");  // moved to an open corridor and shown, unless it is the animal
    QTest::newRow("animal") << "imgTarta";
    QTest::newRow("marker") << "img2";
    QTest::newRow("face") << "Image2";
}

void TracingTest::noDotWhereThePointerIsOverAPicture()
{
    QFETCH(QString, picture);
    MazeForm &f = open(1);
    auto *control = f.Picture1->findChild<QWidget *>(picture);
    // The animal is tested where the level puts it; the other pictures are brought to a known free
    // place, as they may be hidden or elsewhere.
    if (control != f.imgTarta) {
        control->move(300, 380);
        control->show();
    }
    pickUpHand(f);
    moveOnBoard(f, {350, 300});
    // Two points inside the picture, so both coming onto it from the board and moving within it
    // are covered.
    const QPoint first = control->geometry().center(), second = control->geometry().topLeft() + QPoint(2, 2);
    moveOnBoard(f, first);
    moveOnBoard(f, second);
    QVERIFY(!drawn(f, first));
    QVERIFY(!drawn(f, second));
    // This dot shows that the drag was painting, so the two missing ones are due to the picture
    // and not to a drag that never began.
    QVERIFY(drawn(f, {350, 300}));
    releaseOnBoard(f, second);
}

// In the second row the corner is on the board but the hand reaches past the edge; it must stay
// there and not be pushed back in.
void TracingTest::dropOnTheBoardPutsTheHandCornerAtTheDropPoint_data()
{
    QTest::addColumn<QPoint>("drop");
    QTest::newRow("open corridor") << QPoint(290, 420);
    QTest::newRow("partly off the board") << QPoint(360, 470);
}

// The hand was hidden during the drag, so the drop has both to place it and to show it again.
void TracingTest::dropOnTheBoardPutsTheHandCornerAtTheDropPoint()
{
    QFETCH(QPoint, drop);
    MazeForm &f = open(1);
    pickUpHand(f);
    moveOnBoard(f, {350, 300});
    moveOnBoard(f, drop);
    releaseOnBoard(f, drop);
    QCOMPARE(f.Image1->pos(), drop);
    QVERIFY(!f.Image1->isHidden());
    QVERIFY(desktop.messages.isEmpty());
}

// Presses, moves and releases without leaving the hand. The described state must be the same
// before and after, so such a small movement neither paints nor drops anything.
void TracingTest::releaseOverTheHandChangesNothing()
{
    MazeForm &f = open(3);
    const QStringList before = formstate::describe(f);
    const QPoint hand = drive::centre(f.Image1);
    // The points are in window coordinates and go through the window, which leaves it to the form
    // to find the hand under the pointer.
    drive::press(&f, hand);
    drive::move(&f, hand + QPoint(3, 2));
    drive::release(&f, hand + QPoint(3, 2));
    QCOMPARE(formstate::describe(f), before);
    QVERIFY(desktop.messages.isEmpty());
}

void TracingTest::pressThatComesAsADoubleClickPicksUpTheHand()
{
    // Qt turns a press soon after a click into a double click, without the press.
    MazeForm &f = open(1);
    const QPointF local = QRectF(f.Image1->rect()).center();
    // The event is built by hand and sent straight to the hand, so no ordinary press comes before
    // it; the left button counts as held, as in a real double click.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, local, f.Image1->mapToGlobal(local), Qt::LeftButton,
                            Qt::LeftButton, {});
    QApplication::sendEvent(f.Image1, &doubleClick);
    const QPoint onBoard = freePoints[0][0];
    drive::move(&f, drive::at(f.Picture1, onBoard));
    QCOMPARE(f.Picture1->drawnAt(onBoard.x(), onBoard.y()), trailOf(f));
    QVERIFY(!f.Image1->isVisible());
    drive::release(&f, drive::at(f.Picture1, onBoard));
    // The hand was grabbed at its centre, yet its top left corner lands on the drop point: the
    // place of the grab is not subtracted.
    QCOMPARE(f.Image1->pos(), onBoard);
}

void TracingTest::wallTouchScoldsOnceAndStartsOver_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("wall");
    QTest::newRow("frmlab2 Label3") << 1 << rightWall;
    QTest::newRow("frmlab3 Label3") << 2 << rightWall;
    QTest::newRow("frmlab1 Label3") << 3 << rightWall;
    // Label1 reaches down to 13 1/3: pixel row 13 is still the wall's.
    QTest::newRow("frmlab2 Label1 fractional row") << 1 << QPoint(100, 13);
    // The same for a column: pixel 269 must still count as wall.
    QTest::newRow("frmlab1 Label19 fractional column") << 3 << QPoint(269, 400);
}

// Touches a wall in the middle of a drag, keeps moving as a player would who has not let go yet,
// and checks that only the first touch had any effect.
void TracingTest::wallTouchScoldsOnceAndStartsOver()
{
    QFETCH(int, level);
    QFETCH(QPoint, wall);
    MazeForm &f = open(level);
    const levels::PointF back = f.level().manoDopoUrto;
    const QRectF bar = barOf(f);
    const QPoint a = freePoints[level - 1][0], b = freePoints[level - 1][1];
    pickUpHand(f);
    moveOnBoard(f, a);
    moveOnBoard(f, wall);
    // The scolding is already there while the button is still down, so it comes from the move and
    // not from the release.
    QCOMPARE(desktop.messages, QStringList{bump});
    // The drag is over: moves over the wall and the board do nothing until the hand is picked up.
    moveOnBoard(f, wall + QPoint(0, 1));
    moveOnBoard(f, b);
    releaseOnBoard(f, b);
    QCOMPARE(desktop.messages, QStringList{bump});
    // The trail laid before the touch is gone, and the later move over open board has added
    // nothing to it.
    QCOMPARE(formstate::drawnPixels(f), 0);
    // The level keeps the place as fractions, while a widget stands on whole pixels, hence the
    // rounding.
    QCOMPARE(f.Image1->pos(), QPoint(qRound(back.x), qRound(back.y)));
    QVERIFY(!f.Image1->isHidden());
    const QRectF after = barOf(f);
    // One bump takes 10 pixels off the top of the bar while its bottom stays put, so the top moves
    // down by 10.
    QCOMPARE(after.height(), bar.height() - 10);
    QCOMPARE(after.bottom(), bar.bottom());
    QVERIFY(f.imgNo->isHidden());
    // A new press on the hand carries it again.
    pickUpHand(f);
    moveOnBoard(f, a);
    QVERIFY(drawn(f, a));
    releaseOnBoard(f, a);
}

// "last" is the bump that empties the bar. From 113 pixels, 11 bumps leave 3 and the 12th takes
// those; from 137, 13 leave 7 and the 14th takes them.
void TracingTest::bumpsEmptyTheBarAtTheLast_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("last");
    QTest::newRow("frmlab2, 113 pixels") << 1 << 12;
    QTest::newRow("frmlab3, 113 pixels") << 2 << 12;
    QTest::newRow("frmlab1, 137 pixels") << 3 << 14;
}

void TracingTest::bumpsEmptyTheBarAtTheLast()
{
    QFETCH(int, level);
    QFETCH(int, last);
    MazeForm &f = open(level);
    const QRectF start = barOf(f);
    for (int n = 1; n < last; ++n) {
        bumpOnce(f);
        // Only the top edge moves: after three bumps it is 30 pixels lower, with the left, right
        // and bottom edges unchanged.
        QCOMPARE(barOf(f), start.adjusted(0, 10 * n, 0, 0));
        QVERIFY(f.imgNo->isHidden());
    }
    QVERIFY(barOf(f).height() < 10);
    bumpOnce(f);
    // The last bump sets the height to 0 without moving the top. With 113 pixels the top stays 110
    // below its start, and is not moved down to the old bottom at 113.
    QCOMPARE(barOf(f), QRectF(start.left(), start.top() + 10 * (last - 1), start.width(), 0));
    QVERIFY(!f.imgNo->isHidden());
    QCOMPARE(desktop.messages.size(), last);
}

// Pins the limit between the two cases: a bar of exactly 10 still loses a full step and moves its
// top, and only the next bump, finding less than 10, shows the sad face.
void TracingTest::barOfExactlyTenEmptiesWithoutTheSadFace()
{
    MazeForm &f = open(1);
    f.Shape2->setHeight(10);
    // Read after the height is set, so the comparison starts from the bar the bump will see.
    const float top = f.Shape2->area().top;
    bumpOnce(f);
    QCOMPARE(f.Shape2->area().height, 0.0f);
    QCOMPARE(f.Shape2->area().top, top + 10);
    QVERIFY(f.imgNo->isHidden());
    bumpOnce(f);
    QCOMPARE(f.Shape2->area().height, 0.0f);
    QCOMPARE(f.Shape2->area().top, top + 10);
    QVERIFY(!f.imgNo->isHidden());
}

void TracingTest::bumpOnAnEmptyMeterChangesNothingButStillScolds()
{
    MazeForm &f = open(3);
    // Less than one step is left, so a single bump empties the meter and shows the sad face.
    f.Shape2->setHeight(3);
    bumpOnce(f);
    const QRectF empty = barOf(f);
    QCOMPARE(empty.height(), 0.0);
    QVERIFY(!f.imgNo->isHidden());
    pickUpHand(f);
    // The second bump is written out, with a dot painted first, so that the empty board checked
    // below means the trail was cleared.
    moveOnBoard(f, freePoints[2][0]);
    moveOnBoard(f, rightWall);
    releaseOnBoard(f, rightWall);
    QCOMPARE(barOf(f), empty);
    QVERIFY(!f.imgNo->isHidden());
    QCOMPARE(desktop.messages, (QStringList{bump, bump}));
    QCOMPARE(formstate::drawnPixels(f), 0);
    // The place where the hand starts over on level 3, the same as after a bump with patience
    // left.
    QCOMPARE(f.Image1->pos(), QPoint(312, 448));
    QVERIFY(!f.Image1->isHidden());
}

void TracingTest::goingPastTheExitChangesNothing_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("outOfTheWindow");  // on past the board's left edge, out of the window
    for (int level : {1, 2, 3}) {
        // A QByteArray lets + join the window name and the ending; two plain C strings could not
        // be added.
        const QByteArray name = levels::levelDefinition(level).windowName;
        QTest::newRow(name + " to the board's left edge") << level << false;
        QTest::newRow(name + " out of the window") << level << true;
    }
}

void TracingTest::goingPastTheExitChangesNothing()
{
    // Every way off the board inside the frame walls passes the exit zone first, and the exit
    // ends the drag: what the pointer does after it counts for nothing.
    QFETCH(int, level);
    QFETCH(bool, outOfTheWindow);
    MazeForm &f = open(level);
    const QRectF bar = barOf(f);
    pickUpHand(f);
    follow(f, routeToExit(f));
    QCOMPARE(f.phase(), window::Phase::Replay);
    QVERIFY(!f.drag().isActive());
    // Both the image and the count are taken after the exit, so any dot added or trail cleared by
    // the later moves shows up.
    const QImage trail = f.Picture1->drawing();
    const int dots = formstate::drawnPixels(f);
    // Without a trail on the board, the comparisons below would hold for an empty drawing and
    // prove nothing.
    QVERIFY(dots > 0);
    const QPoint edge = drive::at(f.Picture1, {0, 420});
    drive::move(&f, edge);
    // Window coordinates: -30 lies outside the window itself, while the other case is just 2
    // pixels left of the board's edge.
    const QPoint beyond = outOfTheWindow ? QPoint(-30, edge.y()) : edge - QPoint(2, 0);
    drive::move(&f, beyond);
    drive::release(&f, beyond);
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(formstate::drawnPixels(f), dots);
    QCOMPARE(f.Picture1->drawing(), trail);
    QCOMPARE(f.phase(), window::Phase::Replay);
    QVERIFY(f.Command1->isVisible());
    QVERIFY(f.Image1->isHidden());  // the hand is not brought back
    QCOMPARE(barOf(f), bar);
}

void TracingTest::theMeterIsTheWindowsSurfaceForThePointer_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QPoint>("window");
    QTest::newRow("frmlab1 patience bar") << 3 << "Shape2" << QPoint(450, 480);
    QTest::newRow("frmlab2 left frame line") << 1 << "Line1" << QPoint(424, 450);
    QTest::newRow("frmlab2 bottom frame line") << 1 << "Line3" << QPoint(460, 504);
}

void TracingTest::theMeterIsTheWindowsSurfaceForThePointer()
{
    // The drag finds its target with childAt: no control there means the window's own handler.
    QFETCH(int, level);
    QFETCH(QString, over);
    QFETCH(QPoint, window);
    MazeForm &f = open(level);
    // The point really lies on the control. Without this check, a misplaced point over empty
    // window would pass as well.
    QVERIFY(f.findChild<QWidget *>(over)->geometry().contains(window));
    // childAt passes over widgets that are transparent for the mouse, so null here means the bar
    // or line lets the pointer through to the window.
    QCOMPARE(f.childAt(window), nullptr);
}

void TracingTest::hoveringOverTheExitStartsTheReplay_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("exit");
    QTest::newRow("frmlab2 inside") << 1 << QPoint(5, 420);
    QTest::newRow("frmlab2 strip over Label23") << 1 << QPoint(30, 440);
    QTest::newRow("frmlab3 strip over Label2") << 2 << QPoint(10, 384);
    QTest::newRow("frmlab3 strip over Label24") << 2 << QPoint(10, 440);
    QTest::newRow("frmlab1 inside") << 3 << QPoint(20, 436);
    QTest::newRow("frmlab1 strip over Label15") << 3 << QPoint(30, 387);
}

// Follows the route, hovers over the exit with the button still down, and expects the whole change
// of phase before the release.
void TracingTest::hoveringOverTheExitStartsTheReplay()
{
    QFETCH(int, level);
    QFETCH(QPoint, exit);
    MazeForm &f = open(level);
    const std::vector<QPoint> route = routeToExit(f);
    // The whole-number division comes first: with 100 points, 100 / 8 is 12 and times 4 gives
    // index 48. The index is a multiple of 4 and at most half the size, so the point lies on the
    // early part of the trail.
    const QPoint a = route[route.size() / 8 * 4];  // a point the pointer moves to
    pickUpHand(f);
    follow(f, route);
    moveOnBoard(f, exit);
    // Before any drop.
    for (const QWidget *shown : std::initializer_list<const QWidget *>{f.Image2, f.Frame1, f.Command1, f.img[0],
                                                                        f.lblConta, f.lblNumero})
        QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
    // The whole patience meter goes, with its frame lines and label, and so does the hand; of the
    // markers only img[0] is left.
    for (const QWidget *hidden : std::initializer_list<const QWidget *>{
             f.Shape2, f.lines[0], f.lines[1], f.lines[2], f.lblPazienza, f.imgNo, f.Image1, f.img[1], f.img[2], f.img[3]})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QCOMPARE(f.lblTitolo->text(), window::text(f.level().testoBravissimo));
    QCOMPARE(f.lblConta->text(), QStringLiteral("0"));
    QVERIFY(f.Command1->isEnabled() && f.cmdRuota->isEnabled());
    QVERIFY(desktop.messages.isEmpty());
    const QStringList hovering = formstate::describe(f);
    QCOMPARE(f.Picture1->childAt(exit), f.lblEsci);  // the smile, now shown, leaves it uncovered
    drive::release(&f, board(f, exit));
    // The release after the exit finds no drag to end, so it must change nothing that the hover
    // has set.
    QCOMPARE(formstate::describe(f), hovering);
    QVERIFY(drawn(f, a));  // the trail stays as the path to repeat
}

// Turns the marker first and then reaches the exit a second time, to tell what the exit sets again
// from what it leaves alone.
void TracingTest::exitAgainInTheReplayShowsUpMarkerAndPraise()
{
    MazeForm &f = open(1);
    showHandInTheReplay(f);
    QVERIFY(!f.Image1->isHidden());
    drive::click(f.cmdRuota);
    QVERIFY(f.img[0]->isHidden());
    QVERIFY(!f.img[2]->isHidden());
    f.lblTitolo->setText(QStringLiteral("GRAZIE!!"));  // whatever the title shows by now
    pickUpHand(f);
    follow(f, routeToExit(f));
    moveOnBoard(f, {5, 420});
    QVERIFY(!f.img[0]->isHidden());
    // The exit shows img[0] without hiding the marker the rotation had left, so both are visible
    // now.
    QVERIFY(!f.img[2]->isHidden());
    QCOMPARE(f.lblTitolo->text(), window::text(f.level().testoBravissimo));
    // The count is not set back to the 0 of a first arrival.
    QCOMPARE(f.lblConta->text(), QStringLiteral("1"));
    releaseOnBoard(f, {5, 420});
}

// Pressing Command1 in the replay narrows the drawing width from 2 to 1, which the next drag must
// use.
void TracingTest::trailIsOnePixelOnceAvanzaWasPressed()
{
    MazeForm &f = open(1);
    showHandInTheReplay(f);
    drive::click(f.Command1);
    QCOMPARE(f.Picture1->drawWidth(), 1);
    pickUpHand(f);
    moveOnBoard(f, {340, 400});
    QCOMPARE(f.Picture1->drawnAt(340, 400), trailOf(f));
    // The first three are pixels a dot of width 2 would also have covered; the last is the
    // neighbour on the right.
    for (QPoint p : {QPoint(339, 399), QPoint(339, 400), QPoint(340, 399), QPoint(341, 400)})
        QVERIFY(!drawn(f, p));
    releaseOnBoard(f, {340, 400});
}

void TracingTest::touchDragPaintsDots()
{
    // Static, so that one device serves however often the test runs in this process.
    static QPointingDevice *screen = QTest::createTouchDevice();
    MazeForm &f = open(1);
    QWindow *window = f.windowHandle();
    const QPoint a = board(f, {290, 420}), b = board(f, {350, 300});
    // Each sequence is a temporary that sends its event when the statement ends, so press, moves
    // and release arrive one by one. The id 0 makes them one finger.
    QTest::touchEvent(window, screen).press(0, drive::centre(f.Image1));
    QTest::touchEvent(window, screen).move(0, a);
    QTest::touchEvent(window, screen).move(0, b);
    QVERIFY(drawn(f, {290, 420}));
    QVERIFY(drawn(f, {350, 300}));
    QVERIFY(f.Image1->isHidden());
    QTest::touchEvent(window, screen).release(0, b);
    QCOMPARE(f.Image1->pos(), QPoint(350, 300));
    QVERIFY(!f.Image1->isHidden());
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TracingTest)
#include "tst_tracing.moc"
