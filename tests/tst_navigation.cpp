/*
 * Clicks from maze to maze and checks that one window remains, showing the expected maze, and that
 * quitting and closing leave nothing pending. The tests open a maze by number and then look
 * through game.current() or mazeWindows(). Numbers and object names run differently: maze 1 is
 * frmlab2, maze 2 is frmlab3 and maze 3 is frmlab1. A window left behind lives on until its
 * deferred deletion is delivered, so windows are counted only after that.
 */
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "formdriver.h"
#include "mazedriver.h"
#include "formstate.h"
#include "levels/leveldefinition.h"
#include "platform/drawingboard.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "app/game.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/play/turtle.h"

using window::MazeForm;

namespace {

// The maze windows that exist once the windows left behind are gone.
QList<MazeForm *> mazeWindows()
{
    // The null receiver delivers pending deletions for all objects. Without this,
    // topLevelWidgets() would still list windows that are only waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<MazeForm *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *maze = qobject_cast<MazeForm *>(w))
            found << maze;
    return found;
}

void press(app::Game &game, const char *button)
{
    MazeForm *shown = game.current();
    // A failed wait returns from press() alone: no click is sent, and the calling test goes on to
    // its own checks.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    drive::click(shown->findChild<QPushButton *>(QString::fromLatin1(button)));
}

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row, so the count of quits starts from 0 each time.
    void init() { desktop = RecordingDesktop(); }
    void startShowsOnlyTheFirstMaze();
    void eachLevelButtonOpensTheMazeItsCaptionNames_data();
    void eachLevelButtonOpensTheMazeItsCaptionNames();
    void anySequenceLeavesExactlyOneVisibleMaze();
    void comingBackAfterTheReplayShowsTheMazeAsNew();
    void esciQuitsInEveryPhase_data();
    void esciQuitsInEveryPhase();
    void closeBoxUnloadsTheWindow();

private:
    RecordingDesktop desktop;
    RecordingSound sound;
};

void NavigationTest::startShowsOnlyTheFirstMaze()
{
    app::Game game(desktop, sound);
    game.open(1);
    const QList<MazeForm *> mazes = mazeWindows();
    QCOMPARE(mazes.size(), 1);
    QCOMPARE(mazes.first()->objectName(), QStringLiteral("frmlab2"));
    QVERIFY(mazes.first()->isVisible());
}

void NavigationTest::eachLevelButtonOpensTheMazeItsCaptionNames_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("first, Command3") << 1 << "Command3" << "frmlab3";
    QTest::newRow("first, Command2") << 1 << "Command2" << "frmlab1";
    QTest::newRow("second, Command3") << 2 << "Command3" << "frmlab2";
    QTest::newRow("second, Command2") << 2 << "Command2" << "frmlab1";
    QTest::newRow("third, Command3") << 3 << "Command3" << "frmlab2";
    QTest::newRow("third, Command2") << 3 << "Command2" << "frmlab3";
}

void NavigationTest::eachLevelButtonOpensTheMazeItsCaptionNames()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(QString, window);
    app::Game game(desktop, sound);
    game.open(from);
    // Read before the click, because the button goes away with its window.
    const QString caption = game.current()->findChild<QPushButton *>(button)->text();
    press(game, qPrintable(button));
    const QList<MazeForm *> mazes = mazeWindows();
    QCOMPARE(mazes.size(), 1);
    QCOMPARE(mazes.first(), game.current());
    QCOMPARE(game.current()->objectName(), window);
    QVERIFY(game.current()->windowTitle().startsWith(caption + QStringLiteral(" di GIROSFERA")));
    QVERIFY(game.current()->isVisible());
}

void NavigationTest::anySequenceLeavesExactlyOneVisibleMaze()
{
    app::Game game(desktop, sound);
    game.open(1);
    const char *sequence[] = {"Command3", "Command2", "Command3", "Command3", "Command2", "Command2", "Command3"};
    QStringList visited;
    for (const char *button : sequence) {
        // A QPointer becomes null when its object is destroyed, so the check below tells a deleted
        // window from one merely hidden.
        QPointer<MazeForm> left = game.current();
        press(game, button);
        const QList<MazeForm *> mazes = mazeWindows();
        QCOMPARE(mazes.size(), 1);
        QVERIFY(mazes.first()->isVisible());
        QVERIFY(left.isNull());
        visited << mazes.first()->objectName();
    }
    QCOMPARE(visited, (QStringList{"frmlab3", "frmlab1", "frmlab2", "frmlab3", "frmlab1", "frmlab3", "frmlab2"}));
}

void NavigationTest::comingBackAfterTheReplayShowsTheMazeAsNew()
{
    RecordingDesktop other;
    RecordingSound otherSound;
    // This reference window has its own recorders and stays outside the game, so nothing done to
    // the played window reaches it.
    const auto freshOwner = window::makeMazeWindow(levels::levelDefinition(1), other, otherSound);
    const window::MazeForm &fresh = *freshOwner;
    app::Game game(desktop, sound);
    game.open(1);
    MazeForm &f = *game.current();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    maze::traceToExit(f);
    drive::click(f.Command1);
    drive::click(f.optAntiorario);
    drive::click(f.cmdRuota);
    // Proves that the play left a mark; otherwise the last comparison would pass without showing
    // any reset.
    QVERIFY(formstate::describe(f) != formstate::describe(fresh));
    // The first press goes from maze 1 to maze 2 and the second comes back. The reference f
    // belongs to the window being left, so the checks after this go through game.current().
    press(game, "Command3");
    press(game, "Command3");
    QCOMPARE(game.current()->objectName(), QStringLiteral("frmlab2"));
    QCOMPARE(formstate::describe(*game.current()), formstate::describe(fresh));
}

void NavigationTest::esciQuitsInEveryPhase_data()
{
    QTest::addColumn<int>("phase");  // 0 right after start, 1 replay, 2 finished
    QTest::newRow("right after start") << 0;
    QTest::newRow("replay") << 1;
    QTest::newRow("finished") << 2;
}

void NavigationTest::esciQuitsInEveryPhase()
{
    QFETCH(int, phase);
    app::Game game(desktop, sound);
    game.open(2);
    MazeForm &f = *game.current();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Phase 2 needs the trace as well, since its finale is started from the replay.
    if (phase >= 1) {
        maze::traceToExit(f);
    }
    if (phase == 2)
        window::MazeWindow::of(f).turtle->finale(17, 420);
    // Shows that neither the trace nor the finale has already asked to quit.
    QCOMPARE(desktop.quits, 0);
    drive::click(f.cmdFine);
    QCOMPARE(desktop.quits, 1);
    QVERIFY(desktop.messages.isEmpty());
}

void NavigationTest::closeBoxUnloadsTheWindow()
{
    app::Game game(desktop, sound);
    game.open(3);
    QPointer<MazeForm> shown = game.current();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(shown->close());
    // Must come before the null checks, as mazeWindows() is what delivers the deletion.
    QVERIFY(mazeWindows().isEmpty());
    QVERIFY(shown.isNull());
    QVERIFY(!game.current());
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
