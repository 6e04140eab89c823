// What assistive tools are told and can do, through Qt's own accessibility interfaces: the
// switches' toggled state, full screen's state, name and focus, the places on the screen, the tree.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "assistivetool.h"
#include "fullscreendriver.h"
#include "mazedriver.h"
#include "platform/preferences.h"
#include "platform/style.h"
#include "screengame.h"
#include "screens.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"
#include "window/form/soundswitch.h"

using window::MazeForm;

namespace {

// Opens the maze form on simulated screens, works it by accessible actions, keys and clicks, and
// compares what the accessibility interfaces report with what the widgets show. The helpers below
// reach every widget through QAccessible, so the tests see names, states, places and actions as an
// assistive tool does. Tests about focus or keys activate the form and wait for that before the
// first key, because focus exists only in an active window. Tests of the turtle's direction trace
// the maze to its exit first, since steering begins after that.
QAccessibleInterface *accessible(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

// QVERIFY returns from this helper only: after a failure here the test is marked failed, but the
// calling test function goes on with its next line. The name is looked up before doAction, which
// reports nothing back, so an action that is not offered fails here with the list of those that
// are.
void act(QObject *o, const QString &action)
{
    QAccessibleActionInterface *actions = accessible(o)->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(action), qPrintable(actions->actionNames().join(u',')));
    actions->doAction(action);
}

// Depth first, the root itself as the first entry and each child followed by its own descendants.
// The interfaces belong to Qt's accessibility cache, so callers must not delete them.
QList<QAccessibleInterface *> tree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all{root};
    for (int i = 0; i < root->childCount(); ++i)
        all += tree(root->child(i));
    return all;
}

// What the AT-SPI bridge does for "what is at this point": down from the window, child by child.
QObject *objectAt(QWidget *window, QPoint screenPoint)
{
    QAccessibleInterface *found = accessible(window);
    // childAt takes screen coordinates at every level and gives null where no child covers the
    // point, which ends the descent at the deepest interface. A point over no child gives the
    // window itself.
    while (QAccessibleInterface *c = found->childAt(screenPoint.x(), screenPoint.y()))
        found = c;
    return found->object();
}

}  // namespace

class AssistiveTest : public QObject, private ScreenGame {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also after a failed check has
    // returned early from one.
    void cleanup() { reset(); }

    void toggledSoundSwitchSwitchesTheSoundAndIsSaved()
    {
        MazeForm &form = open(QStringLiteral("desk"), 1, false);
        QVERIFY(sound.isEnabled());
        act(form.cmdSound, QAccessibleActionInterface::toggleAction());
        QVERIFY(!sound.isEnabled());
        QVERIFY(!accessible(form.cmdSound)->state().checked);
        QCOMPARE(accessible(form.cmdSound)->text(QAccessible::Name), QStringLiteral("Suono spento"));
        // The stored preference is read after both toggles, off and then on, so a save that wrote
        // only one of the two values would show.
        QVERIFY(!platform::soundPreferred());
        act(form.cmdSound, QAccessibleActionInterface::toggleAction());
        QVERIFY(sound.isEnabled());
        QCOMPARE(accessible(form.cmdSound)->text(QAccessible::Name), QStringLiteral("Suono acceso"));
        QVERIFY(platform::soundPreferred());
    }

    void toggledDirectionShowsItsArrowAtOnce()
    {
        MazeForm &form = open(QStringLiteral("desk"), 1, false);
        maze::traceToExit(form);
        // The checks after each toggle do not wait, so the choice and its arrow must have changed
        // by the time doAction returns.
        act(form.optAntiorario, QAccessibleActionInterface::toggleAction());
        QVERIFY(form.optAntiorario->isChecked());
        QVERIFY(form.imgAnti->isVisible());
        QVERIFY(!form.imgOrario->isVisible());
        QCOMPARE(accessible(form.imgAnti)->text(QAccessible::Description), QStringLiteral("\u00c8 scelto il verso antiorario"));
        // The arrow not chosen can still be queried, so its interface has to report it as
        // invisible; otherwise a tool could read out both directions.
        QVERIFY(accessible(form.imgOrario)->state().invisible);
        act(form.optOrario, QAccessibleActionInterface::toggleAction());
        QVERIFY(form.imgOrario->isVisible());
        QVERIFY(!form.imgAnti->isVisible());
        QCOMPARE(form.turns(), 0);  // nothing turned: only the choice changed
    }

    // The panel as a screen reader meets it: each option's checked state is the arrow shown,
    // however the choice was made; Tab comes to the chosen option; Space on a focused option
    // chooses it; the arrows keep the game's meaning there too, and the options say so.
    void directionPanelTellsTheChoiceShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("clockwise");  // the choice made
        QTest::newRow("a click on Antiorario") << "click" << false;
        QTest::newRow("the Left arrow") << "left" << false;
        // Left comes first so that Right has a choice to undo: Orario must be chosen again at the
        // end.
        QTest::newRow("the Right arrow after Left") << "right" << true;
        QTest::newRow("Space on the focused Antiorario") << "space" << false;
        QTest::newRow("Down on the focused Orario, then Space") << "down" << false;
        QTest::newRow("Up on the focused Antiorario") << "up" << false;
        QTest::newRow("Toggle by an assistive tool") << "toggle" << false;
    }

    void directionPanelTellsTheChoiceShown()
    {
        QFETCH(QString, how);
        QFETCH(bool, clockwise);
        MazeForm &form = open(QStringLiteral("desk"), 1, false);
        // While a tool listens, the status texts take the focus too, so the Tab loop at the end
        // may pass through them before it meets an option.
        assistive::setListening(true);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        maze::traceToExit(form);
        // Keys go to the window, not to a widget, so Qt delivers them to whatever has the focus,
        // as it does for a real keyboard.
        QWindow *window = screens::windowOf(form);
        const int turnsBefore = form.turns();
        if (how == QLatin1String("click")) {
            // Near the left edge at half height, the click lands at the indicator's end of the
            // button, whatever the length of its label.
            QTest::mouseClick(form.optAntiorario, Qt::LeftButton, {}, QPoint(6, form.optAntiorario->height() / 2));
        } else if (how == QLatin1String("left")) {
            QTest::keyClick(window, Qt::Key_Left);
        } else if (how == QLatin1String("right")) {
            QTest::keyClick(window, Qt::Key_Left);
            QTest::keyClick(window, Qt::Key_Right);
        } else if (how == QLatin1String("space")) {
            form.optAntiorario->setFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Space);
        } else if (how == QLatin1String("down")) {
            // Down goes to the other option, as in any group of options; Space chooses it.
            form.optOrario->setFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), form.optAntiorario);
            QTest::keyClick(window, Qt::Key_Space);
        } else if (how == QLatin1String("up")) {
            // Antiorario is chosen beforehand because Up must leave the choice alone: it is the
            // focus and the choice staying put that this row checks.
            form.optAntiorario->click();
            form.optAntiorario->setFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), form.optAntiorario);
        } else {
            act(form.optAntiorario, QAccessibleActionInterface::toggleAction());
        }
        QRadioButton *chosen = clockwise ? form.optOrario : form.optAntiorario;
        QRadioButton *other = clockwise ? form.optAntiorario : form.optOrario;
        QVERIFY(accessible(chosen)->state().checked);
        QVERIFY(!accessible(other)->state().checked);
        QCOMPARE(form.imgOrario->isVisible(), clockwise);
        QCOMPARE(form.imgAnti->isVisible(), !clockwise);
        // Only the arrows turn the turtle, Left and Right once each.
        const int turned = how == QLatin1String("left") ? 1 : how == QLatin1String("right") ? 2 : 0;
        // Turns in either direction add up: Left then Right counts 2, not 0. Focus moves, Space,
        // clicks and toggles add nothing.
        QCOMPARE(form.turns(), turnsBefore + turned);
        // 449 is the pen's height at the start, and a step up takes 20 off it, giving 429. An
        // unchanged value would mean that the key was lost or used to move among the options.
        if (how == QLatin1String("up"))
            QVERIFY(form.yPenna != 449);  // Up stepped the turtle
        // Tab into the panel comes to the option chosen, from AVANZA's neighbour before it.
        form.cmdSound->setFocus(Qt::TabFocusReason);
        // The loop stops at the first radio button of either direction, so landing on the wrong
        // one fails the comparison below. The limit of 12 makes a Tab order without options fail
        // there too, instead of looping for ever.
        for (int i = 0; i < 12 && !qobject_cast<QRadioButton *>(QApplication::focusWidget()); ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chosen);
        for (QRadioButton *option : {form.optOrario, form.optAntiorario})
            QVERIFY2(accessible(option)->text(QAccessible::Description).contains(QStringLiteral("frecce")),
                     qPrintable(accessible(option)->text(QAccessible::Description)));
        assistive::setListening(false);
    }

    void fullScreenSwitchShowsItsModeAndKeepsTheFocus()
    {
        MazeForm &form = open(QStringLiteral("board"), 1, false);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.cmdFullScreen->setFocus(Qt::TabFocusReason);
        // This one interface is used through all the mode changes, so the test also relies on the
        // switch staying the same widget when the form moves in and out of full screen.
        QAccessibleInterface *sw = accessible(form.cmdFullScreen);
        QVERIFY(sw->state().checkable);
        QVERIFY(!sw->state().checked);
        QCOMPARE(sw->text(QAccessible::Name), QStringLiteral("Schermo intero"));

        // The window is looked up again for each key: in full screen the form is no longer a
        // window itself but sits inside another one.
        QTest::keyClick(screens::windowOf(form), Qt::Key_Space);
        QVERIFY(!form.isWindow());
        QVERIFY(sw->state().checked);
        QCOMPARE(sw->text(QAccessible::Name), QStringLiteral("Esci dallo schermo intero"));
        // The focus may return only after further events, so this comparison retries where the
        // state checks above do not.
        QTRY_COMPARE(QApplication::focusWidget(), form.cmdFullScreen);

        // Space again leaves full screen; it opens no other maze.
        QTest::keyClick(screens::windowOf(form), Qt::Key_Space);
        QCOMPARE(game->current(), &form);
        QVERIFY(form.isWindow());
        QVERIFY(!sw->state().checked);
        QCOMPARE(sw->text(QAccessible::Name), QStringLiteral("Schermo intero"));
        QTRY_COMPARE(QApplication::focusWidget(), form.cmdFullScreen);

        // The keys change the mode too, and the switch shows it.
        QTest::keyClick(screens::windowOf(form), Qt::Key_F11);
        QVERIFY(!form.isWindow());
        QVERIFY(sw->state().checked);
        QTest::keyClick(screens::windowOf(form), Qt::Key_Escape);
        QVERIFY(form.isWindow());
        QVERIFY(!sw->state().checked);
        QCOMPARE(sw->text(QAccessible::Name), QStringLiteral("Schermo intero"));
    }

    void placesAreTheScreensOwn_data()
    {
        QTest::addColumn<QString>("screen");
        // The control column holds object names for findChild, so renaming a widget breaks its
        // row.
        QTest::addColumn<QString>("control");
        QTest::newRow("AGGIORNA at 2.05") << board << "cmdGomma";
        QTest::newRow("the hand on the board at 2.05") << board << "Image1";
        QTest::newRow("the sound switch at 2.05") << board << "cmdSound";
        QTest::newRow("the site link at 1.5") << "z 1.5" << "lblSito";
        QTest::newRow("the exit at 1.5") << "z 1.5" << "lblEsci";
    }

    void placesAreTheScreensOwn()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        MazeForm &form = open(screen, 1, true);
        auto *w = form.findChild<QWidget *>(control);
        const QPointF origin = screens::named(screen)->geometry().topLeft();
        // The control's corners as the screen shows them, a device pixel either way for rounding.
        const QPointF from = origin + screens::device(screen, w, {0, 0});
        // QRect's right() and bottom() are the last pixels inside, hence width and height less
        // one: 100 pixels starting at 10 end at 109.
        const QPointF to = origin + screens::device(screen, w, QPointF(w->width() - 1, w->height() - 1));
        const QRect r = accessible(w)->rect();
        // The zoom is the tolerance for each edge: at 2.05, an edge 2 pixels off passes and one 3
        // pixels off fails.
        const qreal z = screens::zoomOf(screen);
        QVERIFY2(qAbs(r.left() - from.x()) <= z && qAbs(r.top() - from.y()) <= z,
                 qPrintable(QStringLiteral("%1,%2 for %3,%4").arg(r.left()).arg(r.top()).arg(from.x()).arg(from.y())));
        QVERIFY(qAbs(r.right() - to.x()) <= z && qAbs(r.bottom() - to.y()) <= z);
        // The control's middle must lead back to the control itself, which fails if another widget
        // answers for that point or if the hit test and the rectangle use different scales.
        QCOMPARE(objectAt(form.window(), ((from + to) / 2).toPoint()), w);
        // The window is the screen's full size.
        QCOMPARE(accessible(form.window())->rect(), QRect(origin.toPoint(), screens::pixelsOf(screen)));
    }

    void treeHoldsNoWallFrameOrDouble_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("window") << false;
        QTest::newRow("full screen") << true;
    }

    void treeHoldsNoWallFrameOrDouble()
    {
        QFETCH(bool, fullScreen);
        MazeForm &form = open(board, 1, fullScreen);
        QAccessibleInterface *top = accessible(form.window());
        QCOMPARE(top->role(), QAccessible::Window);
        QCOMPARE(top->text(QAccessible::Name), form.windowTitle());
        const QList<QAccessibleInterface *> all = tree(top);
        QList<QObject *> objects;
        QStringList names;
        for (QAccessibleInterface *a : all) {
            objects << a->object();
            // Names are case-folded, so two that differ only in capitals count as a double.
            // Graphics may be nameless, but two empty names would be a double as well, so at most
            // one entry can lack a name.
            names << a->text(QAccessible::Name).toCaseFolded();
            if (a != top)
                QVERIFY2(!a->text(QAccessible::Name).isEmpty() || a->role() == QAccessible::Graphic,
                         qPrintable(a->object()->objectName() + u' ' + QString::fromLatin1(a->object()->metaObject()->className())));
        }
        for (QLabel *wall : form.muri)
            QVERIFY2(!objects.contains(wall), qPrintable(wall->objectName()));
        const QList<QObject *> out{form.lines[0], form.lines[1], form.lines[2], form.lblNumero, form.lblPazienza};
        for (QObject *w : out)
            QVERIFY2(!objects.contains(w), qPrintable(w->objectName()));
        // A set drops repeats, so a smaller set means that one object is reached by two paths in
        // the tree.
        QCOMPARE(QSet<QObject *>(objects.begin(), objects.end()).size(), objects.size());
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // These must be present, so that a tree that left out too much cannot pass on the absence
        // checks alone.
        for (QObject *w : QList<QObject *>{form.cmdGomma, form.Image1, form.Shape2, form.lblConta})
            QVERIFY2(objects.contains(w), qPrintable(w->objectName()));
        // Only in full screen is the form an entry below the top window. It then needs a name of
        // its own, since repeating the window's title would break the check for doubles.
        if (fullScreen) {
            QCOMPARE(accessible(&form)->role(), QAccessible::Pane);
            QCOMPARE(accessible(&form)->text(QAccessible::Name), QStringLiteral("Primo labirinto di GIROSFERA"));
        }
    }

    void statusTextsTakeTheFocusOnlyWhileAToolListens()
    {
        MazeForm &form = open(QStringLiteral("desk"), 1, false);
        const QList<QWidget *> status{form.lblTitolo, form.lblConta, form.lblSito};
        for (QWidget *w : status)
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        assistive::setListening(true);
        for (QWidget *w : status)
            QCOMPARE(w->focusPolicy(), Qt::TabFocus);
        QVERIFY(accessible(form.lblTitolo)->state().focusable);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.cmdSound->setFocus(Qt::TabFocusReason);
        QTest::keyClick(&form, Qt::Key_Tab);  // the counter and the link are next; the counter is hidden
        QCOMPARE(QApplication::focusWidget(), form.lblSito);
        QTest::keyClick(&form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.lblTitolo);
        // The same form has to follow the switch both ways, without being opened again.
        assistive::setListening(false);
        for (QWidget *w : status)
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }
};

SCREENS_TEST_MAIN(AssistiveTest)

#include "tst_assistive.moc"
