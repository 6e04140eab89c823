// The touch targets of a classroom board (1920 x 1080, z = 2.049): every push button and the hand
// at least 44 x 44 screen pixels, taps just off the short buttons, a tap anywhere on a direction's
// line, a finger carrying the hand as the mouse does, and the plan mode's controls and cards.

#include <QApplication>
#include <QLabel>
#include <QPointingDevice>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <memory>

#include "fullscreendriver.h"
#include "platform/drawingboard.h"
#include "platform/style.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "screengame.h"
#include "screens.h"
#include "app/game.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/plan/planmode.h"
#include "window/plan/planstrip.h"
#include "rules/plan.h"
#include "tracingroute.h"

using window::MazeForm;
using screens::device;
using screens::windowOf;

class FullScreenTouchTest : public QObject, private ScreenGame {
    Q_OBJECT
private slots:
    void init() { reset(); }
    void buttonsAndTheHandAreTouchTargets();
    void aTapJustOffAShortButtonPressesItInFullScreenOnly_data();
    void aTapJustOffAShortButtonPressesItInFullScreenOnly();
    void aTapAnywhereOnAnOptionsLineChoosesIt_data();
    void aTapAnywhereOnAnOptionsLineChoosesIt();
    void aFingerCarriesTheHandToTheExit();
    void thePlanModesControlsAndCardsAreTouchTargets();
};

void FullScreenTouchTest::buttonsAndTheHandAreTouchTargets()
{
    MazeForm &form = open(board, 1, true);
    form.showReplayPhase();
    const qreal z = screens::zoomOf(board);
    for (QWidget *target : std::initializer_list<QWidget *>{form.Command3, form.Command2, form.cmdGomma, form.cmdFine,
                                                            form.Command1, form.cmdRuota, form.cmdFullScreen, form.Image1}) {
        const QSizeF onScreen = QSizeF(target->size()) * z;
        QVERIFY2(onScreen.width() >= 44 && onScreen.height() >= 44,
                 qPrintable(QStringLiteral("%1 is %2 x %3").arg(target->objectName()).arg(onScreen.width()).arg(onScreen.height())));
    }
    // AVANZA still paints 145 x 17 at (536, 160): white just above and below it, green inside.
    const QImage shot = form.window()->grab().toImage();
    QCOMPARE(shot.pixelColor(device(board, &form, {600, 159}).toPoint()), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(device(board, &form, {600, 161}).toPoint()), QColor(0, 255, 0));
    QCOMPARE(shot.pixelColor(device(board, &form, {600, 177}).toPoint()), QColor(255, 255, 255));
}

void FullScreenTouchTest::aTapJustOffAShortButtonPressesItInFullScreenOnly_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("local");  // from the painted button's top-left corner
    // A painted button fills local rows 0 to 16, so -2 is the second row above it and 18 the
    // second row below.
    QTest::newRow("AVANZA, 2 above") << "Command1" << QPoint(70, -2);
    QTest::newRow("AVANZA, 2 below") << "Command1" << QPoint(70, 18);
    QTest::newRow("RUOTA, 3 above") << "cmdRuota" << QPoint(50, -3);
    QTest::newRow("RUOTA, 2 below") << "cmdRuota" << QPoint(50, 18);
}

// Each row makes the same tap twice, on a form opened in the window and then on one opened in full
// screen, and counts the clicks that arrive.
void FullScreenTouchTest::aTapJustOffAShortButtonPressesItInFullScreenOnly()
{
    QFETCH(QString, button);
    QFETCH(QPoint, local);
    for (bool full : {false, true}) {
        MazeForm &form = open(board, 1, full);
        form.showReplayPhase();
        auto *b = form.findChild<QPushButton *>(button);
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        // The painted button is where it is in the window, whatever its touch area.
        const QPoint painted = button == QLatin1String("Command1") ? QPoint(536, 160) : QPoint(536 + 16, 32 + 88);
        // For AVANZA, 2 above, this is (536, 160) + (70, -2) = (606, 158). Only the full-screen
        // pass scales it to device pixels.
        const QPointF window = QPointF(painted + local);
        screens::click(windowOf(form), full ? screens::onScreen(screens::pixelsOf(board), screens::zoomOf(board), window)
                                            : window);
        QCOMPARE(clicked.count(), full ? 1 : 0);
    }
}

void FullScreenTouchTest::aTapAnywhereOnAnOptionsLineChoosesIt_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QPoint>("local");
    // These points are measured from the option widget's own corner, not from a painted shape
    // inside it.
    QTest::newRow("antiorario, its circle") << "optAntiorario" << QPoint(6, 8);
    QTest::newRow("antiorario, top-left corner") << "optAntiorario" << QPoint(0, 0);
    // One pixel in from the ends: Qt rounds a device pixel at the very edge to the nearest pixel.
    QTest::newRow("antiorario, end of its line") << "optAntiorario" << QPoint(87, 15);
    QTest::newRow("orario, end of its line") << "optOrario" << QPoint(71, 1);
}

void FullScreenTouchTest::aTapAnywhereOnAnOptionsLineChoosesIt()
{
    QFETCH(QString, option);
    QFETCH(QPoint, local);
    MazeForm &form = open(board, 1, true);
    form.showReplayPhase();
    auto *chosen = form.findChild<QRadioButton *>(option);
    QRadioButton *other = chosen == form.optOrario ? form.optAntiorario : form.optOrario;
    // Choosing the other option first makes the tap do the work; otherwise an option already
    // checked would pass even if the tap missed.
    other->setChecked(true);
    screens::click(windowOf(form), device(board, chosen, local));
    QVERIFY(chosen->isChecked());
}

void FullScreenTouchTest::aFingerCarriesTheHandToTheExit()
{
    MazeForm &form = open(board, 1, true);
    // The device must outlive every touch event below, since each sequence refers to it.
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QWidget *full = form.window();
    const QPoint hand = form.Image1->geometry().center();
    const std::vector<QPoint> route = handRoute(form.level(), hand, wallMargin);
    // Touch points are given in the full-screen window's own coordinates, so mapTo() is enough and
    // no z is applied here.
    const auto inFull = [&](QPoint boardPoint) { return form.Picture1->mapTo(full, boardPoint); };
    // Each sequence is a temporary that sends its event when the statement ends, so press, moves
    // and release arrive one by one. Touch id 0 throughout makes them one finger.
    QTest::touchEvent(full->windowHandle(), finger.get()).press(0, inFull(hand), full->windowHandle());
    for (std::size_t i = stride; i < route.size(); i += stride)
        QTest::touchEvent(full->windowHandle(), finger.get()).move(0, inFull(route[i]), full->windowHandle());
    // The loop can stop short of the exit when the last index is not a multiple of stride, so the
    // final point is sent by itself.
    QTest::touchEvent(full->windowHandle(), finger.get()).move(0, inFull(route.back()), full->windowHandle());
    QTest::touchEvent(full->windowHandle(), finger.get()).release(0, inFull(route.back()), full->windowHandle());
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(form.phase(), window::Phase::Replay);
    // Rounding down to a multiple of stride picks a point the finger was really sent to: with 100
    // points and a stride of 8, 100 / 2 / 8 * 8 = 48.
    const QPoint dot = route[route.size() / 2 / stride * stride];
    QVERIFY(form.Picture1->drawnAt(dot.x(), dot.y()).alpha() != 0);
}

// The plan mode full screen: the palette, its buttons and the cards of the third maze's best
// program, laid in the strip, each at least 44 x 44 screen pixels.
void FullScreenTouchTest::thePlanModesControlsAndCardsAreTouchTargets()
{
    open(board, 3, true);
    game->setPlanMode(true);  // the maze built anew in the plan mode, full screen as it was
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MazeForm &form = *game->current();
    QVERIFY(!form.isWindow());
    window::PlanMode &plan = *window::MazeWindow::of(form).plan;
    QVERIFY(plan.isActive());
    const qreal z = screens::zoomOf(board);
    const auto big = [z](QSizeF size, const QString &what) {
        const QSizeF onScreen = size * z;
        QVERIFY2(onScreen.width() >= 44 && onScreen.height() >= 44,
                 qPrintable(QStringLiteral("%1 is %2 x %3").arg(what).arg(onScreen.width()).arg(onScreen.height())));
    };
    for (QWidget *target : std::initializer_list<QWidget *>{
             plan.paletteButton(rules::CardKind::Forward), plan.paletteButton(rules::CardKind::TurnLeft),
             plan.paletteButton(rules::CardKind::TurnRight), plan.goButton(), plan.stepButton(), plan.deleteButton(),
             plan.undoButton(), plan.leaveButton()})
        big(QSizeF(target->size()), target->objectName());
    const auto best = rules::fewestCards(form.level());
    QVERIFY(best);
    for (const rules::Card &card : best->program)
        for (int i = 0; i < card.count; ++i)
            plan.add(card.kind);
    const std::vector<QRect> places = plan.strip()->cardPlaces();
    QVERIFY(places.size() > 20);
    for (std::size_t i = 0; i < places.size(); ++i)
        big(QSizeF(places[i].size()), QStringLiteral("card %1").arg(i + 1));
    // The strip goes on past the window's edge into the margin, which has room for it.
    window::PlanStrip *strip = plan.strip();
    QWidget *host = form.parentWidget();
    QCOMPARE(strip->parentWidget(), host);
    QVERIFY(strip->geometry().right() > form.geometry().right() + 80);
    QVERIFY(host->rect().contains(strip->geometry()));
    // A tapped card's minus and plus, wherever the card lies.
    for (std::size_t i : {std::size_t{0}, places.size() - 1}) {
        QTest::mouseClick(strip, Qt::LeftButton, {}, places[i].center());
        QCOMPARE(strip->pad(), static_cast<int>(i));
        big(QSizeF(strip->minusPlace().size()), QStringLiteral("minus of card %1").arg(i + 1));
        big(QSizeF(strip->plusPlace().size()), QStringLiteral("plus of card %1").arg(i + 1));
        QVERIFY(strip->rect().contains(strip->plusPlace()));
    }
    // Sixty cards, none a run of another, still touch targets.
    plan.clear();
    for (int i = 0; i < 60; ++i)
        plan.add(i % 2 ? rules::CardKind::Forward : (i % 4 ? rules::CardKind::TurnLeft : rules::CardKind::TurnRight));
    QCOMPARE(strip->cardCount(), 60);
    const std::vector<QRect> sixty = strip->cardPlaces();
    for (std::size_t i = 0; i < sixty.size(); ++i) {
        big(QSizeF(sixty[i].size()), QStringLiteral("card %1 of 60").arg(i + 1));
        QVERIFY(strip->rect().contains(sixty[i]));
    }
    // Out of full screen, back in the window, and in again.
    game->setFullScreen(false);
    QCOMPARE(strip->parentWidget(), &form);
    QVERIFY(form.rect().contains(strip->geometry()));
    game->setFullScreen(true);
    QCOMPARE(strip->parentWidget(), form.parentWidget());
    QVERIFY(strip->isVisible());
    // Another maze: the old strip goes from the margin with its maze, before that is deleted.
    const QPointer<window::PlanStrip> old = strip;
    form.Command3->click();
    QVERIFY(game->current() != &form);
    QVERIFY(!old || old->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
    window::PlanMode &next = *window::MazeWindow::of(*game->current()).plan;
    QVERIFY(next.strip()->isVisible());
    QCOMPARE(next.strip()->parentWidget(), game->current()->parentWidget());
}

SCREENS_TEST_MAIN(FullScreenTouchTest)

#include "tst_fullscreentouch.moc"
