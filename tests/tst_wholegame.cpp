// Whole games through the window: the hand traced to the exit with real pointer events, then the
// turtle driven out with clicks on RUOTA, the direction options and AVANZA.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/drawingboard.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "mazedriver.h"
#include "turtlesearch.h"
#include "window/form/text.h"

class WholeGameTest : public QObject {
    Q_OBJECT
private slots:
    void traceThenDriveTheTurtleOut_data();
    void traceThenDriveTheTurtleOut();
};

void WholeGameTest::traceThenDriveTheTurtleOut_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("extraTurns");
    QTest::addColumn<bool>("bumps");
    QTest::addColumn<QString>("result");
    const QString praise =
        QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME");
    QTest::newRow("first maze") << 1 << 0 << false << praise;
    QTest::newRow("second maze") << 2 << 0 << false << praise;
    QTest::newRow("third maze") << 3 << 0 << false << praise;
    // No bump-free route has one turn more than the target (each turn swaps the axis of the
    // last step); this one bounces off a wall once on the way.
    QTest::newRow("first maze, one turn more")
        << 1 << 1 << true
        << QStringLiteral(
               "GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!");
}

void WholeGameTest::traceThenDriveTheTurtleOut()
{
    QFETCH(int, level);
    QFETCH(int, extraTurns);
    QFETCH(bool, bumps);
    QFETCH(QString, result);
    const levels::LevelDefinition &def = levels::levelDefinition(level);
    RecordingDesktop desktop;
    RecordingSound sound;
    const auto formOwner = window::makeMazeWindow(def, desktop, sound);
    window::MazeForm &form = *formOwner;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The search starts where the window puts the pen.
    QCOMPARE(search::penStart(def), (rules::Pen{form.xPenna, form.yPenna}));

    maze::traceToExit(form);
    QVERIFY(form.Command1->isVisible() && form.Command1->isEnabled());
    QVERIFY(form.Frame1->isVisible());
    QVERIFY(form.img[0]->isVisible());
    QVERIFY(form.lblConta->isVisible());
    QVERIFY(form.Image2->isVisible());
    QVERIFY(!form.Image1->isVisible());
    QCOMPARE(form.lblTitolo->text(), window::text(def.testoBravissimo));

    const int turns = def.rotazioniObiettivo + extraTurns;
    if (bumps)
        QVERIFY(!search::routeWithRotations(def, turns));
    const auto route =
        search::routeWithRotations(def, turns, bumps ? search::Bumps::Allowed : search::Bumps::Forbidden);
    QVERIFY(route);
    const QStringList expected = search::wallMessages(def, *route);
    QCOMPARE(expected.isEmpty(), !bumps);
    search::play(form, *route);

    QCOMPARE(desktop.messages, expected);
    QCOMPARE(form.lblConta->text(), QString::number(turns));
    QCOMPARE(form.lblTitolo->text(), result);
    QCOMPARE(form.lblTitolo->font().pixelSize(), 16);
    QVERIFY(form.lblTitolo->font().bold());
    QCOMPARE(form.lblTitolo->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(form.Command1->isVisible() && !form.Command1->isEnabled());
    QVERIFY(form.cmdRuota->isVisible() && !form.cmdRuota->isEnabled());
    QVERIFY(!form.Image2->isVisible());
    QCOMPARE(form.imgTarta->pos(), form.Image2->pos());
    // The turtle's track ends red at the pen, inside the exit.
    QCOMPARE(form.Picture1->drawnAt(form.xPenna, form.yPenna), QColor(255, 0, 0));
}

QTEST_MAIN(WholeGameTest)
#include "tst_wholegame.moc"
