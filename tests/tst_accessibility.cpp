// The keyboard's way through the window and what a screen reader is told of each control.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "formdriver.h"
#include "mazedriver.h"
#include "platform/drawingboard.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "window/form/controls.h"
#include "app/game.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"

using window::MazeForm;

namespace {

// Follows the focus chain, which is a ring, from the widget after the form until it comes back to
// the form. Visibility is not asked, so controls hidden in the current phase are listed too.
QStringList tabStops(const MazeForm &form)
{
    QStringList names;
    for (QWidget *w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            names << w->objectName();
    return names;
}

// Tab pressed on the window goes to its focus widget, as a keyboard's does.
QString tab(MazeForm &form)
{
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    // With no focus widget the answer is an empty string, so the caller's comparison fails with a
    // readable message instead of crashing on null.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Takes the window from tracing to replay. A visible AVANZA is the sign that the phase changed; if
// it did not, the test is marked failed, but only this helper returns early.
void reachExit(MazeForm &form)
{
    maze::traceToExit(form);
    QVERIFY(form.Command1->isVisible());
}

// Qt's accessibility cache owns the interface, so callers must not delete it. The result can be
// null.
QAccessibleInterface *accessible(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

}  // namespace

// Tests that need real focus or key events go through shownForm, which runs a whole game on the
// recording fakes. Tests that only read names, roles or the focus chain build a window of their
// own with local fakes and never show it.
class TestAccessibility : public QObject {
    Q_OBJECT
private:
    RecordingDesktop desktop;
    RecordingSound sound;
    // Declared after the desktop and the sound it is built with, so it is destroyed before them.
    std::unique_ptr<app::Game> game;

    MazeForm &shownForm(int level)
    {
        game = std::make_unique<app::Game>(desktop, sound);
        game->open(level);
        MazeForm *form = game->current();
        form->activateWindow();
        // Focus and key presses count only in an active window, so the test cannot start before
        // this. The method has to return a reference and cannot leave through QVERIFY, hence
        // qFatal, which ends the whole run.
        if (!QTest::qWaitForWindowActive(form))
            qFatal("the maze window did not become active");
        return *form;
    }

private slots:
    void cleanup()
    {
        // The game goes first, so that anything its closing records on the desktop is wiped by the
        // next line as well.
        game.reset();
        desktop = RecordingDesktop();
    }

    void tabStopsRunDownTheButtonsThenThroughTheRotationPanel()
    {
        RecordingDesktop d;
        RecordingSound s;
        const auto formOwner = window::makeMazeWindow(levels::levelDefinition(1), d, s);
        window::MazeForm &form = *formOwner;
        // Of the options, only the one chosen is a Tab stop, as in any group of options.
        const QStringList expected = {"Command3", "Command2", "cmdGomma", "cmdFine", "cmdNextMaze", "cmdLanguage", "cmdFullScreen",
                                      "cmdSound", "optOrario", "cmdRuota", "Command1"};
        // The window is still in its first phase and not shown, yet RUOTA, AVANZA and the chosen
        // option appear, because tabStops looks at focus policy alone.
        QCOMPARE(tabStops(form), expected);
    }

    // Eight presses go once round the eight stops and end on Command3, where they began. The
    // replay controls are in the chain but hidden, so Tab passes over them.
    void tabInTracingCyclesTheShownButtonsAndTheFullScreenSwitch()
    {
        MazeForm &form = shownForm(1);
        // The walk below relies on Command3 having the focus as soon as the window is active.
        QCOMPARE(QApplication::focusWidget(), form.Command3);
        QCOMPARE(tab(form), QStringLiteral("Command2"));
        QCOMPARE(tab(form), QStringLiteral("cmdGomma"));
        QCOMPARE(tab(form), QStringLiteral("cmdFine"));
        QCOMPARE(tab(form), QStringLiteral("cmdNextMaze"));
        QCOMPARE(tab(form), QStringLiteral("cmdLanguage"));
        QCOMPARE(tab(form), QStringLiteral("cmdFullScreen"));
        QCOMPARE(tab(form), QStringLiteral("cmdSound"));
        QCOMPARE(tab(form), QStringLiteral("Command3"));
    }

    void tabInReplayReachesTheSelectedOptionRuotaAndAvanza()
    {
        MazeForm &form = shownForm(1);
        reachExit(form);
        // Tracing to the exit may leave the focus elsewhere, so the round gets a fixed start.
        form.Command3->setFocus();
        QStringList visited;
        // Eleven presses make one full round: ten other stops, then Command3 again. The three
        // stops more than in tracing are the chosen option, RUOTA and AVANZA.
        for (int i = 0; i < 11; ++i)
            visited << tab(form);
        const QStringList expected = {"Command2", "cmdGomma", "cmdFine", "cmdNextMaze", "cmdLanguage", "cmdFullScreen", "cmdSound", "optOrario",
                                      "cmdRuota", "Command1", "Command3"};
        QCOMPARE(visited, expected);
    }

    void spaceOnAFocusedLevelButtonOpensItsLevel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("opened");
        QTest::newRow("Command3 opens the second maze") << "Command3" << 2;
        QTest::newRow("Command2 opens the third maze") << "Command2" << 3;
    }

    void spaceOnAFocusedLevelButtonOpensItsLevel()
    {
        QFETCH(QString, button);
        QFETCH(int, opened);
        MazeForm &first = shownForm(1);
        // The QPointer turns null when the first window is deleted, which a plain reference could
        // not tell. After the key press `first` may dangle, so the test uses `old` and the game's
        // current window.
        QPointer<MazeForm> old = &first;
        auto *b = first.findChild<QPushButton *>(button);
        b->setFocus();
        QTest::keyClick(first.windowHandle(), Qt::Key_Space);
        QCOMPARE(game->current()->level().numeroLivello, opened);
        // The new level must be there at once, but the old window may go later, through the event
        // loop, so its end is waited for.
        QTRY_VERIFY(old.isNull());
    }

    void spaceOnFocusedEsciEndsTheGame()
    {
        MazeForm &form = shownForm(1);
        form.cmdFine->setFocus();
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        // The recording desktop merely counts the request to quit, so the test process goes on.
        QCOMPARE(desktop.quits, 1);
    }

    void arrowAndSpaceChooseTheDirectionWithItsArrow()
    {
        MazeForm &form = shownForm(1);
        // The direction options can take the focus only in the replay phase, once their panel is
        // shown.
        reachExit(form);
        form.optOrario->setFocus();
        QTest::keyClick(form.windowHandle(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form.optAntiorario);
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QVERIFY(form.optAntiorario->isChecked());
        // The arrow picture has to follow the checked option: choosing one direction shows its
        // picture and hides the other.
        QVERIFY(form.imgAnti->isVisible());
        QVERIFY(!form.imgOrario->isVisible());
    }

    // The level column matters because one control can mean different things: Command2 leads to
    // the second maze from the third, and imgTarta is a dog, a rabbit or a turtle.
    void screenReaderNamesTheControls_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        // Roles travel as plain int to match the type of the column, which is why the enumerators
        // are converted here and in the rows.
        const int button = QAccessible::Button, picture = QAccessible::Graphic,
                  text = QAccessible::StaticText;
        QTest::newRow("level button") << 1 << "Command3" << "Secondo labirinto" << button;
        QTest::newRow("other level button") << 3 << "Command2" << "Secondo labirinto" << button;
        QTest::newRow("reset") << 1 << "cmdGomma" << "AGGIORNA" << button;
        QTest::newRow("exit the game") << 1 << "cmdFine" << "ESCI" << button;
        QTest::newRow("step") << 1 << "Command1" << "AVANZA" << button;
        QTest::newRow("turn") << 1 << "cmdRuota" << "RUOTA" << button;
        QTest::newRow("clockwise") << 1 << "optOrario" << "Verso orario" << int(QAccessible::RadioButton);
        QTest::newRow("board") << 1 << "Picture1" << "Lavagna del labirinto" << int(QAccessible::Client);
        QTest::newRow("hand") << 1 << "Image1" << "Manina con la matita" << picture;
        QTest::newRow("dog") << 1 << "imgTarta" << "Il cagnolino" << picture;
        QTest::newRow("rabbit") << 2 << "imgTarta" << "Il coniglio" << picture;
        QTest::newRow("turtle") << 3 << "imgTarta" << "La tartaruga" << picture;
        QTest::newRow("exit zone") << 1 << "lblEsci" << "Uscita del labirinto" << text;
        QTest::newRow("a wall") << 1 << "Label7" << "Muro 7" << text;
        QTest::newRow("smile") << 1 << "Image2" << "Faccina sorridente" << picture;
        QTest::newRow("sad face") << 1 << "imgNo" << "Faccina triste" << picture;
        QTest::newRow("marker right") << 1 << "img2" << "Tartaruga rivolta verso destra" << picture;
        // The first maze's bar is 113 pixels: a bump takes 10, the twelfth empties it.
        QTest::newRow("meter") << 1 << "Shape2" << "Pazienza di Brumilla: regge ancora 11 urti" << int(QAccessible::ProgressBar);
        QTest::newRow("counter") << 1 << "lblConta" << "Sei alla rotazione numero 0" << text;
    }

    void screenReaderNamesTheControls()
    {
        QFETCH(int, level);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        RecordingDesktop d;
        RecordingSound s;
        const auto formOwner = window::makeMazeWindow(levels::levelDefinition(level), d, s);
        window::MazeForm &form = *formOwner;
        // The control is found by its object name. A misspelt name in a row gives a null widget
        // and then a null interface, which the next check catches.
        QAccessibleInterface *a = accessible(form.findChild<QWidget *>(control));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(int(a->role()), role);
        // The wording of the description is left open; it only has to be there.
        QVERIFY(!a->text(QAccessible::Description).isEmpty());
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("first maze") << 1;
        QTest::newRow("second maze") << 2;
        QTest::newRow("third maze") << 3;
    }

    void everyControlHasAName()
    {
        QFETCH(int, level);
        RecordingDesktop d;
        RecordingSound s;
        const auto formOwner = window::makeMazeWindow(levels::levelDefinition(level), d, s);
        window::MazeForm &form = *formOwner;
        // Names are gathered before comparing, so one failure reports the unnamed controls
        // together instead of stopping at the first.
        QStringList unnamed;
        // Widgets without an object name, such as the inner parts of other widgets, are left out.
        // Trimming makes a name of spaces count as no name.
        for (QWidget *w : form.findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && accessible(w)->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << w->objectName();
        QCOMPARE(unnamed, QStringList());
    }

    void counterNameFollowsTheTurns()
    {
        MazeForm &form = shownForm(1);
        reachExit(form);
        drive::click(form.cmdRuota);
        drive::click(form.cmdRuota);
        QCOMPARE(form.lblConta->text(), QStringLiteral("2"));
        // The accessible name is asked for after the clicks and must agree with the number shown:
        // two turns give "2" in both.
        QCOMPARE(accessible(form.lblConta)->text(QAccessible::Name), QStringLiteral("Sei alla rotazione numero 2"));
    }

    // The bar's value in words, the bumps it still takes, never a bare number a screen reader
    // would read as a percentage.
    void meterTellsInWordsTheBumpsLeft()
    {
        MazeForm &form = shownForm(1);
        QAccessibleInterface *meter = accessible(form.Shape2);
        // Without a value interface a screen reader has no number to read out, so the words in the
        // name are its only source.
        QVERIFY(!meter->valueInterface());
        QCOMPARE(meter->text(QAccessible::Name), QStringLiteral("Pazienza di Brumilla: regge ancora 11 urti"));

        // A wall whose centre is not covered by the exit zone or a picture.
        QLabel *wall = nullptr;
        // childAt gives the topmost child at the point, so it equals the wall only where nothing
        // lies over it. The first such wall is kept.
        for (QLabel *w : form.muri)
            if (!wall && form.Picture1->childAt(w->geometry().center()) == w)
                wall = w;
        QVERIFY(wall);
        drive::drag(&form, drive::centre(form.Image1), {drive::centre(wall)});
        // Comparing the whole list also proves that one touch of the wall brings one message, not
        // several.
        QCOMPARE(desktop.messages, QStringList{QStringLiteral("BRRRR! hai bruciato!")});
        // One bump takes 113 down to 103. Ten more would leave 3, still above empty, hence the 10
        // in the words below.
        QCOMPARE(form.Shape2->area().height, 103.0f);
        // The interface was fetched before the bump, so this also checks that the name is worked
        // out afresh and not kept from the first reading.
        QCOMPARE(meter->text(QAccessible::Name), QStringLiteral("Pazienza di Brumilla: regge ancora 10 urti"));
        // Its text is its name: what flat review shows of it, where a bar shows its value alone.
        QAccessibleTextInterface *words = meter->textInterface();
        QVERIFY(words);
        QCOMPARE(words->text(0, words->characterCount()), meter->text(QAccessible::Name));
        // Nothing else names it: not the exit, nor any label beside it.
        QVERIFY(meter->relations(QAccessible::Label).isEmpty());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
