// The plan mode through real key and pointer events on a shown window: the best program laid by
// keys or by the pointer reaches the praise, a full turn more the other text, a wrong first card
// stops on itself before the wall with no message box and is mended; the end shows the cards.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "app/game.h"
#include "assistivetool.h"
#include "platform/drawingboard.h"
#include "levels/leveldefinition.h"
#include "mazedriver.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "turtlesearch.h"
#include "rules/plan.h"
#include "window/form/mazeform.h"
#include "window/form/soundswitch.h"
#include "window/form/text.h"
#include "window/mazewindow.h"
#include "window/plan/planmode.h"
#include "window/plan/planstrip.h"

using levels::TextId;
using rules::Card;
using rules::CardKind;
using rules::Program;
using window::MazeForm;
using window::Phase;
using window::PlanMode;

namespace {

Qt::Key keyOf(CardKind kind)
{
    switch (kind) {
    case CardKind::Forward: return Qt::Key_Up;
    case CardKind::TurnLeft: return Qt::Key_Left;
    case CardKind::TurnRight: return Qt::Key_Right;
    }
    return Qt::Key_Up;
}

// The announcements a screen reader would hear, in order: Qt's event from 6.8, a notification
// that starts showing before.
QStringList announced;

void record(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        announced << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    if (event->type() == QAccessible::ObjectShow)
        if (QAccessibleInterface *iface = event->accessibleInterface())
            if (iface->role() == QAccessible::Notification)
                announced << iface->text(QAccessible::Name);
}

}  // namespace

class PlanModeTest : public QObject {
    Q_OBJECT

    RecordingDesktop desktop;
    RecordingSound sound;
    std::unique_ptr<app::Game> game;

    MazeForm &form() { return *game->current(); }
    PlanMode &plan() { return *window::MazeWindow::of(form()).plan; }

    // The maze in the plan mode, as --programma opens it, running fast.
    void open(int maze)
    {
        desktop = RecordingDesktop();
        game = std::make_unique<app::Game>(desktop, sound);
        game->setPlanMode(true);
        game->open(maze);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        plan().setCommandMillis(1);
    }

    void lay(const Program &program)
    {
        for (const Card &card : program)
            for (int i = 0; i < card.count; ++i)
                QTest::keyClick(&form(), keyOf(card.kind));
    }

    void layByPointer(const Program &program)
    {
        for (const Card &card : program)
            for (int i = 0; i < card.count; ++i)
                QTest::mouseClick(plan().paletteButton(card.kind), Qt::LeftButton);
    }

    void waitForStop()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!plan().isRunning(), 20000);
    }

    Program best()
    {
        const auto found = rules::fewestCards(form().level());
        return found ? found->program : Program{};
    }

    // A first card that takes the turtle into a wall before anything else: forward further than
    // the board is tall, or, boxed in at the start, forward at once.
    static Program wrongFirst(const Program &best)
    {
        Program wrong = best;
        if (wrong.front().kind == CardKind::Forward)
            wrong.front().count = 30;
        else
            wrong.insert(wrong.begin(), Card{CardKind::Forward, 30});
        return wrong;
    }

private slots:
    void cleanup() { game.reset(); }

    void mazes_data()
    {
        QTest::addColumn<int>("maze");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
        QTest::newRow("third") << 3;
        QTest::newRow("generated 4") << 4;
        QTest::newRow("generated 4711") << 4711;
        QTest::newRow("generated 250000") << 250000;
    }

    void bestProgramByKeysReachesThePraise_data() { mazes_data(); }
    void bestProgramByKeysReachesThePraise()
    {
        QFETCH(int, maze);
        open(maze);
        const Program program = best();
        QVERIFY(!program.empty());
        lay(program);
        QCOMPARE(plan().program(), program);
        QTest::keyClick(&form(), Qt::Key_Return);
        waitForStop();
        QCOMPARE(form().phase(), Phase::Finished);
        QCOMPARE(form().title(), TextId::ResultPraised);
        QCOMPARE(form().lblTitolo->text(), window::text(TextId::ResultPraised));
        QCOMPARE(form().turns(), form().level().rotazioniObiettivo);
        QVERIFY(desktop.messages.isEmpty());
        // The end: the child's cards, all needed, and the best program under them.
        QCOMPARE(plan().strip()->unneededFrom(), static_cast<int>(program.size()));
        QCOMPARE(plan().best(), program);
        QCOMPARE(plan().strip()->bestPlaces().size(), program.size());
    }

    void aFullTurnMoreReachesTheOtherText_data() { mazes_data(); }
    void aFullTurnMoreReachesTheOtherText()
    {
        QFETCH(int, maze);
        open(maze);
        Program program = best();
        // Four quarter turns in place before the rest, as one card of four.
        program.insert(program.begin(), Card{program.front().kind == CardKind::TurnRight ? CardKind::TurnLeft : CardKind::TurnRight, 4});
        lay(program);
        QTest::keyClick(&form(), Qt::Key_Enter);
        waitForStop();
        QCOMPARE(form().phase(), Phase::Finished);
        QCOMPARE(form().title(), TextId::ResultTryFewer);
        QCOMPARE(form().turns(), form().level().rotazioniObiettivo + 4);
        QVERIFY(desktop.messages.isEmpty());
    }

    void aWrongFirstCardStopsOnItselfAndIsMended_data() { mazes_data(); }
    void aWrongFirstCardStopsOnItselfAndIsMended()
    {
        QFETCH(int, maze);
        open(maze);
        const Program right = best();
        const Program wrong = wrongFirst(right);
        lay(wrong);
        sound.heard.clear();
        QTest::keyClick(&form(), Qt::Key_Return);
        waitForStop();
        QCOMPARE(form().phase(), Phase::Tracing);
        QCOMPARE(plan().strip()->wall(), 0);
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(sound.heard.contains(QStringLiteral("say:carta-muro")));
        // The turtle stays where the wall stopped it: no step into the wall drawn, the markers at
        // the pen of the last step taken.
        const std::vector<rules::Command> run = rules::planRun(form().level(), wrong);
        QCOMPARE(run.back().outcome, rules::Outcome::Wall);
        QCOMPARE(run.back().at.card, 0);
        const rules::Pen pen = run.back().state.pen;
        const int heading = run.back().state.heading;
        QVERIFY(!form().img[static_cast<std::size_t>(heading)]->isHidden());
        if (run.size() > 1)  // after a step the markers stand two pixels right of and below the pen
            QCOMPARE(form().img[static_cast<std::size_t>(heading)]->pos(), QPoint(pen.x + 2, pen.y + 2));
        // The mend: the cursor after the first card, its steps taken off, the right card laid.
        QTest::keyClick(&form(), Qt::Key_Home);
        QTest::keyClick(&form(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(plan().cursor(), 1);
        for (int i = 0; i < wrong.front().count; ++i)
            QTest::keyClick(&form(), Qt::Key_Backspace);
        QCOMPARE(plan().cursor(), 0);
        QCOMPARE(plan().strip()->wall(), -1);
        if (right.front() != wrong.front() && wrong.size() == right.size())
            for (int i = 0; i < right.front().count; ++i)
                QTest::keyClick(&form(), keyOf(right.front().kind));
        QCOMPARE(plan().program(), right);
        QTest::keyClick(&form(), Qt::Key_Return);
        waitForStop();
        QCOMPARE(form().title(), TextId::ResultPraised);
        QVERIFY(desktop.messages.isEmpty());
    }

    void byThePointerOnly_data() { mazes_data(); }
    void byThePointerOnly()
    {
        QFETCH(int, maze);
        open(maze);
        const Program right = best();
        const Program wrong = wrongFirst(right);
        layByPointer(wrong);
        QCOMPARE(plan().program(), wrong);
        QTest::mouseClick(plan().goButton(), Qt::LeftButton);
        waitForStop();
        QCOMPARE(plan().strip()->wall(), 0);
        QVERIFY(desktop.messages.isEmpty());
        // A click on the right half of the first card puts the cursor after it.
        const QRect first = plan().strip()->cardPlaces().front();
        QTest::mouseClick(plan().strip(), Qt::LeftButton, {}, QPoint(first.right() - 2, first.center().y()));
        QCOMPARE(plan().cursor(), 1);
        for (int i = 0; i < wrong.front().count; ++i)
            QTest::mouseClick(plan().deleteButton(), Qt::LeftButton);
        if (wrong.size() == right.size())
            layByPointer({right.front()});
        QCOMPARE(plan().program(), right);
        QTest::mouseClick(plan().goButton(), Qt::LeftButton);
        waitForStop();
        QCOMPARE(form().title(), TextId::ResultPraised);
        QVERIFY(desktop.messages.isEmpty());
    }

    // Via! becomes Stop while it runs, the running card lit and counting down; Enter stops it.
    void theRunningCardIsLitAndEnterStopsIt()
    {
        open(1);
        plan().setCommandMillis(60'000);
        lay({{CardKind::Forward, 3}});
        QTest::keyClick(&form(), Qt::Key_Return);
        QVERIFY(plan().isRunning());
        QCOMPARE(plan().goButton()->text(), window::text(TextId::PlanStop));
        QCOMPARE(plan().strip()->lit(), 0);
        QCOMPARE(plan().strip()->litLeft(), 2);
        QTest::keyClick(&form(), Qt::Key_Return);
        QVERIFY(!plan().isRunning());
        QCOMPARE(plan().goButton()->text(), window::text(TextId::PlanGo));
        // Passo goes on from where the turtle is: the card's second step.
        QTest::keyClick(&form(), Qt::Key_P);
        QCOMPARE(plan().strip()->lit(), 0);
        QCOMPARE(plan().strip()->litLeft(), 1);
    }

    // Sixty cards, none a run of another, all in the strip, whole, in rows, none over another.
    void sixtyCardsFitTheStrip()
    {
        open(1);
        const std::array<Qt::Key, 4> keys{Qt::Key_Up, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right};
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(&form(), keys[static_cast<std::size_t>(i % 4)]);
            if (i % 8 == 0)  // some of them runs, wider with their count
                QTest::keyClick(&form(), keys[static_cast<std::size_t>(i % 4)]);
        }
        QCOMPARE(plan().program().size(), std::size_t{60});
        const std::vector<QRect> places = plan().strip()->cardPlaces();
        QCOMPARE(places.size(), std::size_t{60});
        const QRect inside = plan().strip()->rect();
        for (std::size_t i = 0; i < places.size(); ++i) {
            QVERIFY2(inside.contains(places[i]), qPrintable(QString::number(i)));
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!places[i].intersects(places[j]));
        }
        QVERIFY(places.back().top() > places.front().bottom());  // wrapped onto more rows
        QVERIFY(plan().strip()->geometry().bottom() < form().height());
    }

    // The guide: after a while without input, what to do first, then, with cards laid, Via!; at
    // most three reminders in a row, counted afresh after the child's input; never the tracing's.
    void theGuideReminds()
    {
        open(1);
        plan().setIdleMillis(30);
        const auto reminders = [this](const QString &clip) { return sound.heard.count("say:" + clip); };
        // Waits past the idle time `rounds` times, each time letting what was said play out.
        const auto idle = [this](int rounds) {
            for (int i = 0; i < rounds; ++i) {
                QTest::qWait(60);
                sound.finishSpeaking();
            }
        };
        idle(1);
        sound.heard.clear();
        idle(6);
        QCOMPARE(reminders("programma-istruzioni"), 3);
        QCOMPARE(reminders("guida-traccia"), 0);
        QTest::keyClick(&form(), Qt::Key_Up);
        sound.heard.clear();
        idle(6);
        QCOMPARE(reminders("ricorda-via"), 3);
        QCOMPARE(reminders("programma-istruzioni"), 0);
    }

    // Assistive technology sees the strip as a list of its cards, each named by its place and what
    // it does, the card that met a wall marked so and selected.
    void eachCardIsAnAccessibleItem()
    {
        open(1);
        lay({{CardKind::TurnLeft, 1}, {CardKind::TurnRight, 2}, {CardKind::Forward, 4}});
        QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(plan().strip());
        QVERIFY(strip);
        QCOMPARE(strip->role(), QAccessible::List);
        QCOMPARE(strip->childCount(), 3);
        QCOMPARE(strip->child(0)->text(QAccessible::Name), QStringLiteral("1: gira a sinistra una volta"));
        QCOMPARE(strip->child(1)->text(QAccessible::Name), QStringLiteral("2: gira a destra 2 volte"));
        QCOMPARE(strip->child(2)->text(QAccessible::Name), QStringLiteral("3: avanti per 4 passi"));
        QCOMPARE(strip->child(2)->role(), QAccessible::ListItem);
        QVERIFY(!strip->child(2)->rect().isEmpty());
        QCOMPARE(strip->indexOfChild(strip->child(1)), 1);
        // Thirty steps up from the start meet a wall: that card is marked and selected.
        QTest::keyClick(&form(), Qt::Key_Home);
        lay({{CardKind::Forward, 30}});
        QTest::keyClick(&form(), Qt::Key_End);
        QTest::keyClick(&form(), Qt::Key_Return);
        waitForStop();
        QCOMPARE(strip->childCount(), 4);
        QCOMPARE(strip->child(0)->text(QAccessible::Name), QStringLiteral("1: avanti per 30 passi, incontra un muro"));
        QVERIFY(strip->child(0)->state().selected);
        QVERIFY(!strip->child(3)->state().selected);
        QTest::keyClick(&form(), Qt::Key_Home);
        QTest::keyClick(&form(), Qt::Key_Right, Qt::ControlModifier);
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(&form(), Qt::Key_Backspace);
        QTest::keyClick(&form(), Qt::Key_End);
        QTest::keyClick(&form(), Qt::Key_Backspace);
        QCOMPARE(strip->childCount(), 3);
        QCOMPARE(strip->child(2)->text(QAccessible::Name), QStringLiteral("3: avanti per 3 passi"));
        QTest::keyClick(&form(), Qt::Key_Home);
        QTest::keyClick(&form(), Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(&form(), Qt::Key_Backspace);
        QCOMPARE(strip->childCount(), 2);
        QVERIFY(!strip->child(2));
    }

    // The running card is announced as it begins, once however many commands it has, and the
    // card that meets a wall once, saying so, whatever has the focus.
    void theRunningAndTheMarkedCardAreAnnouncedOnce()
    {
        QAccessible::installUpdateHandler(&record);
        assistive::setListening(true);
        open(1);
        form().cmdSound->setFocus();
        // A quarter turn and back, then up until a wall.
        lay({{CardKind::TurnLeft, 2}, {CardKind::TurnRight, 2}, {CardKind::Forward, 30}});
        announced.clear();
        QTest::keyClick(&form(), Qt::Key_Return);
        waitForStop();
        assistive::setListening(false);
        QAccessible::installUpdateHandler(nullptr);
        QCOMPARE(plan().strip()->wall(), 2);
        QCOMPARE(announced.count(QStringLiteral("1: gira a sinistra 2 volte, in corsa")), 1);
        QCOMPARE(announced.count(QStringLiteral("2: gira a destra 2 volte, in corsa")), 1);
        QCOMPARE(announced.count(QStringLiteral("3: avanti per 30 passi, incontra un muro")), 1);
        QCOMPARE(announced.last(), QStringLiteral("3: avanti per 30 passi, incontra un muro"));
        QCOMPARE(QApplication::focusWidget(), form().cmdSound);
    }

    // The hand's trail of the first phase stays drawn under the plan mode's runs, from the end of
    // the replay's "Programma"; a maze opened in the mode has none.
    void theTrailStaysAsAGuide()
    {
        desktop = RecordingDesktop();
        game = std::make_unique<app::Game>(desktop, sound);
        game->open(1);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        maze::traceToExit(form());
        const std::vector<platform::DrawingBoard::Dot> traced = form().Picture1->dots();
        QVERIFY(traced.size() > 20);
        const auto route = search::routeWithRotations(form().level(), form().level().rotazioniObiettivo, search::Bumps::Forbidden);
        QVERIFY(route);
        for (rules::Move m : route->moves)
            search::play(form(), m);
        QTest::mouseClick(plan().planButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(plan().isActive());
        plan().setCommandMillis(1);
        // A dot of the trail away from the turtle's way: at a quarter and three quarters along.
        const auto drawnAt = [this](const platform::DrawingBoard::Dot &d) {
            return form().Picture1->drawnAt(static_cast<int>(d.at.x()), static_cast<int>(d.at.y()));
        };
        const platform::DrawingBoard::Dot quarter = traced[traced.size() / 4], late = traced[traced.size() * 3 / 4];
        QCOMPARE(drawnAt(quarter), quarter.colour);
        QCOMPARE(drawnAt(late), late.colour);
        QCOMPARE(form().Picture1->dots().size(), traced.size());
        // A run that meets a wall, and the run from the start after it, keep it.
        lay({{CardKind::Forward, 30}});
        QTest::keyClick(&form(), Qt::Key_Return);
        waitForStop();
        QTest::keyClick(&form(), Qt::Key_Return);
        waitForStop();
        QCOMPARE(drawnAt(late), late.colour);
        QCOMPARE(form().Picture1->dots().size(), traced.size());
        // Another maze in the mode: no trail.
        QTest::mouseClick(form().Command3, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(plan().isActive());
        QVERIFY(form().Picture1->dots().empty());
    }

    // A card carried along the strip, by the pointer or a finger, goes to the place it is let go
    // at; two cards of a kind that meet there become one; a card let go beside itself stays.
    void aCardDraggedAlongTheStripMoves_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<Program>("laid");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");  // the place before that card; the number of cards: the end
        QTest::addColumn<Program>("moved");
        QTest::addColumn<int>("cursor");
        const Program three{{CardKind::Forward, 2}, {CardKind::TurnLeft, 1}, {CardKind::TurnRight, 1}};
        for (bool touch : {false, true}) {
            const char *by = touch ? "finger" : "pointer";
            QTest::addRow("%s: the first to the end", by)
                << touch << three << 0 << 3
                << Program{{CardKind::TurnLeft, 1}, {CardKind::TurnRight, 1}, {CardKind::Forward, 2}} << 3;
            QTest::addRow("%s: the last to the front", by)
                << touch << three << 2 << 0
                << Program{{CardKind::TurnRight, 1}, {CardKind::Forward, 2}, {CardKind::TurnLeft, 1}} << 1;
        }
        QTest::newRow("pointer: a turn out from between two runs joins them")
            << false << Program{{CardKind::Forward, 1}, {CardKind::TurnLeft, 1}, {CardKind::Forward, 3}} << 1 << 3
            << Program{{CardKind::Forward, 4}, {CardKind::TurnLeft, 1}} << 2;
        QTest::newRow("pointer: let go just after itself")
            << false << three << 1 << 2 << three << 3;
    }
    void aCardDraggedAlongTheStripMoves()
    {
        QFETCH(bool, touch);
        QFETCH(Program, laid);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(Program, moved);
        QFETCH(int, cursor);
        open(1);
        lay(laid);
        QCOMPARE(plan().program(), laid);
        window::PlanStrip *strip = plan().strip();
        const std::vector<QRect> places = strip->cardPlaces();
        // Into the card's left half puts it before that card; past the last card, at the end.
        const QPoint target = to < static_cast<int>(places.size())
                                  ? QPoint(places[static_cast<std::size_t>(to)].left() + 3, places[static_cast<std::size_t>(to)].center().y())
                                  : QPoint(places.back().right() + 8, places.back().center().y());
        const QPoint start = places[static_cast<std::size_t>(from)].center();
        const auto inWindow = [&](QPoint p) { return strip->mapTo(&form(), p); };
        QWindow *w = form().windowHandle();
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        constexpr int moves = 8;
        if (touch)
            QTest::touchEvent(w, finger.get()).press(0, inWindow(start), w);
        else
            QTest::mousePress(w, Qt::LeftButton, {}, inWindow(start));
        for (int i = 1; i <= moves; ++i) {
            const QPoint p = start + (target - start) * i / moves;
            if (touch)
                QTest::touchEvent(w, finger.get()).move(0, inWindow(p), w);
            else
                QTest::mouseMove(w, inWindow(p));
            if (i == moves / 2)
                QCOMPARE(strip->dragged(), from);
        }
        if (touch)
            QTest::touchEvent(w, finger.get()).release(0, inWindow(target), w);
        else
            QTest::mouseRelease(w, Qt::LeftButton, {}, inWindow(target));
        QCOMPARE(strip->dragged(), -1);
        QCOMPARE(plan().program(), moved);
        QCOMPARE(plan().cursor(), cursor);
        // A move is an edit like any other: Ctrl+Z takes it back.
        if (moved != laid) {
            QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(plan().program(), laid);
        }
    }

    // A tap on a card shows its minus and plus, which change its count, not below one; the pad
    // goes with the next other edit.
    void aCardsPadSetsItsCount()
    {
        open(1);
        lay({{CardKind::Forward, 2}, {CardKind::TurnLeft, 1}, {CardKind::Forward, 1}});
        window::PlanStrip *strip = plan().strip();
        QCOMPARE(strip->pad(), -1);
        QVERIFY(strip->plusPlace().isEmpty());
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cardPlaces()[1].center());
        QCOMPARE(strip->pad(), 1);
        QCOMPARE(plan().cursor(), 2);
        const QRect plus = strip->plusPlace(), minus = strip->minusPlace();
        QVERIFY(!plus.isEmpty() && !minus.isEmpty() && !plus.intersects(minus));
        QVERIFY(strip->rect().contains(plus) && strip->rect().contains(minus));
        QTest::mouseClick(strip, Qt::LeftButton, {}, plus.center());
        QTest::mouseClick(strip, Qt::LeftButton, {}, plus.center());
        QCOMPARE(plan().program()[1], (Card{CardKind::TurnLeft, 3}));
        QCOMPARE(strip->pad(), 1);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(strip, Qt::LeftButton, {}, strip->minusPlace().center());
        QCOMPARE(plan().program(), (Program{{CardKind::Forward, 2}, {CardKind::TurnLeft, 1}, {CardKind::Forward, 1}}));
        // The first card's pad changes the first card, wherever the cursor went since.
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cardPlaces()[0].center());
        QTest::keyClick(&form(), Qt::Key_End);
        QCOMPARE(strip->pad(), -1);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cardPlaces()[0].center());
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->plusPlace().center());
        QCOMPARE(plan().program().front(), (Card{CardKind::Forward, 3}));
        QTest::keyClick(&form(), Qt::Key_Right);
        QCOMPARE(strip->pad(), -1);
    }

    // Cards after the exit are marked as not needed.
    void cardsAfterTheExitAreNotNeeded()
    {
        open(1);
        Program program = best();
        const CardKind last = program.back().kind;
        program.push_back({last == CardKind::TurnLeft ? CardKind::TurnRight : CardKind::TurnLeft, 1});
        program.push_back({CardKind::Forward, 2});
        lay(program);
        QTest::keyClick(&form(), Qt::Key_Return);
        waitForStop();
        QCOMPARE(form().title(), TextId::ResultPraised);
        QCOMPARE(plan().strip()->unneededFrom(), static_cast<int>(program.size()) - 2);
    }

    // Editing by keys: plus and minus change the card before the cursor, Backspace takes one
    // command off, Ctrl+Z undoes the last edit and, again, redoes it.
    void editingKeys()
    {
        open(1);
        lay({{CardKind::Forward, 2}, {CardKind::TurnLeft, 1}});
        QCOMPARE(plan().program(), (Program{{CardKind::Forward, 2}, {CardKind::TurnLeft, 1}}));
        QTest::keyClick(&form(), Qt::Key_Plus);
        QCOMPARE(plan().program().back(), (Card{CardKind::TurnLeft, 2}));
        QTest::keyClick(&form(), Qt::Key_Minus);
        QTest::keyClick(&form(), Qt::Key_Minus);
        QCOMPARE(plan().program().back(), (Card{CardKind::TurnLeft, 1}));
        QTest::keyClick(&form(), Qt::Key_Backspace);
        QCOMPARE(plan().program(), (Program{{CardKind::Forward, 2}}));
        QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(plan().program(), (Program{{CardKind::Forward, 2}, {CardKind::TurnLeft, 1}}));
        QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(plan().program(), (Program{{CardKind::Forward, 2}}));
        // A card laid at the cursor between two cards; the keypad's arrows are not the game's.
        QTest::keyClick(&form(), Qt::Key_Right);
        QTest::keyClick(&form(), Qt::Key_Home);
        QTest::keyClick(&form(), Qt::Key_Left);
        QCOMPARE(plan().program(), (Program{{CardKind::TurnLeft, 1}, {CardKind::Forward, 2}, {CardKind::TurnRight, 1}}));
        QCOMPARE(plan().cursor(), 1);
        QTest::keyClick(&form(), Qt::Key_Up, Qt::KeypadModifier);
        QCOMPARE(plan().program().size(), std::size_t{3});
        QTest::keyClick(&form(), Qt::Key_End);
        QCOMPARE(plan().cursor(), 3);
        // Backspace between two cards of a kind makes them one.
        QTest::keyClick(&form(), Qt::Key_Home);
        QTest::keyClick(&form(), Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(&form(), Qt::Key_Backspace);
        QCOMPARE(plan().program(), (Program{{CardKind::Forward, 2}, {CardKind::TurnRight, 1}}));
    }

    // The end of the replay offers the plan mode, on a button of its own; it opens the same maze.
    void theEndOfTheReplayOffersIt()
    {
        desktop = RecordingDesktop();
        game = std::make_unique<app::Game>(desktop, sound);
        game->open(2);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QVERIFY(!plan().planButton());
        maze::traceToExit(form());
        QVERIFY(!plan().planButton());
        const auto route = search::routeWithRotations(form().level(), form().level().rotazioniObiettivo, search::Bumps::Forbidden);
        QVERIFY(route);
        for (rules::Move m : route->moves)
            search::play(form(), m);
        QCOMPARE(form().phase(), Phase::Finished);
        QPushButton *button = plan().planButton();
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->accessibleName(), window::text(TextId::PlanName));
        // Beside what the end already shows, over none of it.
        for (QWidget *other : form().findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (other != button && other->isVisible() && other->geometry().intersects(button->geometry()))
                QFAIL(qPrintable(other->objectName()));
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(game->isPlanMode());
        QVERIFY(plan().isActive());
        QCOMPARE(form().level().numeroLivello, 2);
        QCOMPARE(form().phase(), Phase::Tracing);
    }

    // AGGIORNA clears the program and puts the turtle back; the leave button opens the normal
    // game of the same maze, and the end of its replay offers the plan mode again.
    void aroundTheMode()
    {
        open(2);
        const QPoint start = form().img[0]->pos();
        lay({{CardKind::Forward, 2}});
        QTest::keyClick(&form(), Qt::Key_P);
        QVERIFY(form().img[0]->pos() != start);
        QTest::mouseClick(form().cmdGomma, Qt::LeftButton);
        QVERIFY(plan().program().empty());
        QVERIFY(plan().isActive());
        QCOMPARE(form().title(), TextId::PlanInstructions);
        QVERIFY(form().Image1->isHidden());
        QVERIFY(!form().img[0]->isHidden());
        QCOMPARE(form().img[0]->pos(), start);
        // A level button opens the other maze in the plan mode.
        QTest::mouseClick(form().Command3, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(plan().isActive());
        const int other = form().level().numeroLivello;
        QVERIFY(other != 2);
        QTest::mouseClick(plan().leaveButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!plan().isActive());
        QVERIFY(!game->isPlanMode());
        QCOMPARE(form().level().numeroLivello, other);
        QCOMPARE(form().title(), form().level().titoloIniziale);
        QVERIFY(!form().Image1->isHidden());
    }
};

QTEST_MAIN(PlanModeTest)
#include "tst_planmode.moc"
