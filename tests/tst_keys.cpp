// The hand carried by keys, through real key events on the shown window: each press a step of 4
// board pixels and one dot, walked like a pointer move; a held key repeats; Space or Enter lets
// the hand go; a focused button keeps its Space.

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "formdriver.h"
#include "keydriver.h"
#include "mazedriver.h"
#include "platform/autodrag.h"
#include "platform/drawingboard.h"
#include "rules/patience.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"
#include "windowfixture.h"

using window::MazeForm;
using window::Phase;

namespace {

QPointF windowPoint(const MazeForm &form, QPoint boardPoint)
{
    return QPointF(form.Picture1->mapTo(&form, boardPoint));
}

// Where on the way the first straight run of at least `length` presses begins.
std::size_t straightRun(const std::vector<QPoint> &route, std::size_t length)
{
    std::size_t start = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        if (route[i] - route[i - 1] != route[start + 1] - route[start])
            start = i - 1;
        if (i - start >= length)
            return start;
    }
    qFatal("no straight run of %zu presses", length);
}

Qt::Key arrowAt(const std::vector<QPoint> &route, std::size_t i)
{
    return keys::arrowFor((route[i + 1] - route[i]) / keys::step);
}

// No picture on the board but the hand is under this point (the animal takes no trail).
bool onBareBoard(const MazeForm &form, QPoint boardPoint)
{
    const auto pictures = form.Picture1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::none_of(pictures.begin(), pictures.end(), [&](const QWidget *w) {
        return w != form.Image1 && w->isVisible() && !w->testAttribute(Qt::WA_TransparentForMouseEvents) &&
               w->geometry().contains(boardPoint);
    });
}

// No control has the focus: the window takes the keys.
void noFocus()
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
}

}  // namespace

class KeysTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void init() { forgetDesktop(); }
    void cleanup() { closeWindow(); }

    void eachPressIsOneStepAndOneDotToTheExit_data() { maze::levelRows(); }
    void eachPressIsOneStepAndOneDotToTheExit();
    void aKeyIntoAWallBumps_data() { maze::levelRows(); }
    void aKeyIntoAWallBumps();
    void aHeldKeyRepeats_data() { maze::levelRows(); }
    void aHeldKeyRepeats();
    void spaceOrEnterLetsTheHandGoWhereItIs_data();
    void spaceOrEnterLetsTheHandGoWhereItIs();
    void theArrowsWorkWhateverHasTheFocus_data();
    void theArrowsWorkWhateverHasTheFocus();
    void spaceOnAFocusedButtonStillPressesIt_data();
    void spaceOnAFocusedButtonStillPressesIt();
    void aPointerDragIsLeftToThePointer();
};

void KeysTest::eachPressIsOneStepAndOneDotToTheExit()
{
    QFETCH(int, level);
    MazeForm &f = open(level);
    const std::vector<QPoint> route = keys::routeToExit(f);
    QCOMPARE(route.front(), keys::handCentre(f));
    for (std::size_t i = 1; i < route.size() && f.phase() == Phase::Tracing; ++i) {
        keys::press(f, arrowAt(route, i - 1));
        if (f.phase() != Phase::Tracing)
            break;
        QVERIFY(f.drag().isLedByKeys());
        QCOMPARE(f.drag().at(), windowPoint(f, route[i]));
        // A dot where the move ends, none on the way.
        QCOMPARE(maze::drawn(f, route[i]), onBareBoard(f, route[i]));
        QVERIFY(!maze::drawn(f, (route[i] + route[i - 1]) / 2));
        // The hand shows where the keys hold it.
        QVERIFY(f.Image1->isVisible());
        QCOMPARE(f.Image1->geometry().center(), route[i]);
    }
    QCOMPARE(f.phase(), Phase::Replay);
    QVERIFY(desktop.messages.isEmpty());
    // Let go over the exit, as a release there: the hand stays hidden, the mouse can have it again.
    QVERIFY(!f.drag().isActive());
    QVERIFY(!f.Image1->isVisible());
    QVERIFY(!f.Image1->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(f.Command1->isVisible());
}

void KeysTest::aKeyIntoAWallBumps()
{
    QFETCH(int, level);
    MazeForm &f = open(level);
    const QRectF before = maze::barOf(f);
    const rules::Patience after = rules::bump(f.Shape2->area());
    const QPoint start = keys::handCentre(f);
    QPoint last = start;
    for (int i = 0; i < levels::boardHeight / keys::step && desktop.messages.isEmpty(); ++i) {
        keys::press(f, Qt::Key_Down);
        last += QPoint(0, keys::step);
    }
    QCOMPARE(desktop.messages, QStringList{QStringLiteral("BRRRR! hai bruciato!")});
    QVERIFY(sound.heard.contains(QStringLiteral("play:buzz")));
    QVERIFY(!f.drag().isActive());
    // The trail is gone, the hand is back where a bump puts it, the patience is shorter.
    QVERIFY(!maze::drawn(f, start + QPoint(0, keys::step)));
    QCOMPARE(f.Image1->pos(), QPointF(f.level().manoDopoUrto.x, f.level().manoDopoUrto.y).toPoint());
    QVERIFY(f.Image1->isVisible());
    QCOMPARE(maze::barOf(f).height(), double(after.bar.height));
    QVERIFY(maze::barOf(f).height() < before.height());
    // The pointer can pick the hand up again.
    maze::pickUpHand(f);
    QVERIFY(f.drag().isActive() && !f.drag().isLedByKeys());
    maze::releaseOnBoard(f, keys::handCentre(f));
}

void KeysTest::aHeldKeyRepeats()
{
    QFETCH(int, level);
    MazeForm &f = open(level);
    const std::vector<QPoint> route = keys::routeToExit(f);
    constexpr std::size_t run = 6;
    const std::size_t start = straightRun(route, run);
    for (std::size_t i = 0; i < start; ++i)
        keys::press(f, arrowAt(route, i));
    keys::hold(f, arrowAt(route, start), run - 1);
    QVERIFY(f.drag().isLedByKeys());
    QCOMPARE(f.drag().at(), windowPoint(f, route[start + run]));
    for (std::size_t i = start + 1; i <= start + run; ++i)
        QCOMPARE(maze::drawn(f, route[i]), onBareBoard(f, route[i]));
}

void KeysTest::spaceOrEnterLetsTheHandGoWhereItIs_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("key");
    for (int level = 1; level <= 3; ++level) {
        QTest::addRow("maze %d, space", level) << level << int(Qt::Key_Space);
        QTest::addRow("maze %d, enter", level) << level << int(Qt::Key_Return);
        QTest::addRow("maze %d, keypad enter", level) << level << int(Qt::Key_Enter);
    }
}

void KeysTest::spaceOrEnterLetsTheHandGoWhereItIs()
{
    QFETCH(int, level);
    QFETCH(int, key);
    MazeForm &f = open(level);
    noFocus();
    const std::vector<QPoint> route = keys::routeToExit(f);
    for (std::size_t i = 0; i < 3; ++i)
        keys::press(f, arrowAt(route, i));
    QVERIFY(f.drag().isLedByKeys());
    keys::press(f, Qt::Key(key));
    // As a release on the board: the hand's corner where the drag was, and the drag over.
    QVERIFY(!f.drag().isActive());
    QVERIFY(f.Image1->isVisible());
    QCOMPARE(f.Image1->pos(), route[3]);
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(f.phase(), Phase::Tracing);
    // A second Space has nothing to let go.
    keys::press(f, Qt::Key(key));
    QCOMPARE(f.Image1->pos(), route[3]);
}

void KeysTest::theArrowsWorkWhateverHasTheFocus_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"", "Command3", "Command2", "cmdGomma", "cmdFine", "cmdFullScreen", "cmdSound"})
        QTest::newRow(*name ? name : "no control") << QString::fromLatin1(name);
}

void KeysTest::theArrowsWorkWhateverHasTheFocus()
{
    QFETCH(QString, control);
    MazeForm &f = open(1);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    noFocus();
    if (!control.isEmpty()) {
        auto *focused = f.findChild<QWidget *>(control);
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);
    }
    const std::vector<QPoint> route = keys::routeToExit(f);
    keys::press(f, arrowAt(route, 0));
    QVERIFY(f.drag().isLedByKeys());
    QVERIFY(maze::drawn(f, route[1]));
    // Enter lets go even over a focused button, which it does not press.
    keys::press(f, Qt::Key_Return);
    QVERIFY(!f.drag().isActive());
    QCOMPARE(f.Image1->pos(), route[1]);
    QCOMPARE(desktop.quits, 0);
    QCOMPARE(f.phase(), Phase::Tracing);
}

void KeysTest::spaceOnAFocusedButtonStillPressesIt_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("endsTheDrag");
    for (int level = 1; level <= 3; ++level) {
        QTest::addRow("maze %d, AGGIORNA", level) << level << "cmdGomma" << true;
        QTest::addRow("maze %d, ESCI", level) << level << "cmdFine" << false;
        QTest::addRow("maze %d, a level button", level) << level << "Command3" << true;
        QTest::addRow("maze %d, the sound switch", level) << level << "cmdSound" << false;
        QTest::addRow("maze %d, full screen", level) << level << "cmdFullScreen" << false;
    }
}

void KeysTest::spaceOnAFocusedButtonStillPressesIt()
{
    QFETCH(int, level);
    QFETCH(QString, control);
    QFETCH(bool, endsTheDrag);
    MazeForm &f = open(level);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *button = f.findChild<QAbstractButton *>(control);
    button->setFocus();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    const std::vector<QPoint> route = keys::routeToExit(f);
    keys::press(f, arrowAt(route, 0));
    QVERIFY(f.drag().isLedByKeys());
    keys::press(f, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    // The button did what it does; Space let nothing go.
    QCOMPARE(f.drag().isLedByKeys(), !endsTheDrag);
    if (!endsTheDrag)
        QCOMPARE(f.drag().at(), windowPoint(f, route[1]));
}

void KeysTest::aPointerDragIsLeftToThePointer()
{
    MazeForm &f = open(1);
    const std::vector<QPoint> route = keys::routeToExit(f);
    maze::pickUpHand(f);
    keys::press(f, arrowAt(route, 0));
    keys::press(f, Qt::Key_Space);
    QVERIFY(f.drag().isActive() && !f.drag().isLedByKeys());
    QVERIFY(!maze::drawn(f, route[1]));
    maze::releaseOnBoard(f, route[0]);
}

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
