// Whole games in full screen through device-pixel pointer events at several scales, the board's
// pixels read back where the scale puts them, messages over the game, the margins, the drawings.

#include <algorithm>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "levels/leveldefinition.h"
#include "platform/autodrag.h"
#include "platform/desktop.h"
#include "platform/drawingboard.h"
#include "platform/style.h"
#include "fullscreendriver.h"
#include "keydriver.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "screengame.h"
#include "screens.h"
#include "window/form/controls.h"
#include "app/game.h"
#include "window/form/mazeform.h"
#include "window/form/text.h"
#include "tracingroute.h"
#include "turtlesearch.h"

using window::MazeForm;
using screens::device;
using screens::tap;
using screens::windowOf;

class FullScreenPlayTest : public QObject, private ScreenGame {
    Q_OBJECT
private slots:
    void init();
    void wholeGameAtScale_data();
    void wholeGameAtScale();
    void theWholeGameByKeysInFullScreen_data();
    void theWholeGameByKeysInFullScreen();
    void aMessageIsCentredOverTheGameAndScaledWithIt();
    void theMarginsAreOutsideTheWindowForTheDrag();
    void drawingsAreRedrawnAtEachScaleAndComeBackExact();
    void aLongTrailIsKeptInBoundedMemory();
    void aShortTrailHoldsOnlyThePixelsNearIt();
};

void FullScreenPlayTest::init()
{
    reset();
}

void FullScreenPlayTest::wholeGameAtScale_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("level");
    for (const char *screen : {"z 1.5", "z 2", "z 2.78"})
        for (int level = 1; level <= 3; ++level)
            QTest::addRow("%s, maze %d", screen, level) << QString::fromLatin1(screen) << level;
}

void FullScreenPlayTest::wholeGameAtScale()
{
    QFETCH(QString, screen);
    QFETCH(int, level);
    MazeForm &form = open(screen, level, true);
    const qreal z = screens::zoomOf(screen);
    QWindow *window = windowOf(form);

    // The hand along a clean route, in device pixels.
    const QPoint hand = form.Image1->geometry().center();
    const std::vector<QPoint> route = handRoute(form.level(), hand, wallMargin);
    QVERIFY(!route.empty());
    screens::press(window, device(screen, form.Picture1, hand));
    for (std::size_t i = stride; i < route.size(); i += stride)
        screens::move(window, device(screen, form.Picture1, route[i]));
    screens::move(window, device(screen, form.Picture1, route.back()));
    screens::release(window, device(screen, form.Picture1, route.back()));
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(form.phase(), window::Phase::Replay);
    // The trail was drawn in board pixels, on a layer at the screen's resolution.
    const QPoint dot = route[route.size() / 2 / stride * stride];
    QVERIFY(form.Picture1->drawnAt(dot.x(), dot.y()).alpha() != 0);
    QVERIFY(qAbs(form.Picture1->drawing().devicePixelRatio() - z) < 1e-5);
    QCOMPARE(form.Picture1->drawing().size(), (QSizeF(377, 489) * form.Picture1->drawing().devicePixelRatio()).toSize());

    // The turtle out with taps on the panel and AVANZA.
    const auto turtle = search::fewestRotations(form.level());
    QVERIFY(turtle);
    for (search::Move move : turtle->moves) {
        if (move == search::Move::Forward) {
            tap(screen, form.Command1);
            continue;
        }
        QRadioButton *option = move == search::Move::Clockwise ? form.optOrario : form.optAntiorario;
        if (!option->isChecked())
            tap(screen, option);
        QVERIFY(option->isChecked());
        tap(screen, form.cmdRuota);
    }
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(form.lblTitolo->text(),
             QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME"));
    QCOMPARE(form.phase(), window::Phase::Finished);

    // Read back at the scale: every wall in its colour at its centre (the end's card strip lies
    // beside the board), the turtle's red track at the pen, white in the margins.
    const QImage shot = form.window()->grab().toImage();
    const levels::Rgb wall = form.level().coloreMuri;
    QVERIFY(form.window()->findChild<QWidget *>(QStringLiteral("programStrip")));
    QVERIFY(!form.Picture1->findChild<QWidget *>(QStringLiteral("programStrip")));
    for (const levels::Wall &w : form.level().muri) {
        const levels::RectF r = w.rect();
        const QPointF centre(r.left + r.width / 2 - 0.5, r.top + r.height / 2 - 0.5);
        QCOMPARE(shot.pixelColor(device(screen, form.Picture1, centre).toPoint()), QColor(wall.r, wall.g, wall.b));
    }
    QCOMPARE(shot.pixelColor(device(screen, form.Picture1, QPointF(form.xPenna, form.yPenna)).toPoint()),
             QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(2, shot.height() / 2), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() / 2), QColor(255, 255, 255));
}

void FullScreenPlayTest::theWholeGameByKeysInFullScreen_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= 3; ++level)
        QTest::addRow("z 2.78, maze %d", level) << level;
}

void FullScreenPlayTest::theWholeGameByKeysInFullScreen()
{
    QFETCH(int, level);
    MazeForm &form = open(QStringLiteral("z 2.78"), level, true);
    QVERIFY(form.window() != &form);
    // The keys carry the hand in board pixels, whatever the scale.
    const std::vector<QPoint> route = keys::routeToExit(form);
    keys::press(form, keys::arrowFor((route[1] - route[0]) / keys::step));
    QCOMPARE(form.drag().at(), QPointF(form.Picture1->mapTo(&form, route[1])));
    keys::traceToExit(form, std::vector<QPoint>(route.begin() + 1, route.end()));
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(form.phase(), window::Phase::Replay);
    const auto turtle = search::fewestRotations(form.level());
    QVERIFY(turtle);
    keys::play(form, *turtle);
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(form.lblTitolo->text(),
             QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME"));
}

void FullScreenPlayTest::aMessageIsCentredOverTheGameAndScaledWithIt()
{
    platform::QtDesktop real(QStringLiteral("Labirinti di GIROSFERA"));
    game = std::make_unique<app::Game>(real, sound);
    game->open(1);
    screens::showOn(game->current(), board, true);
    MazeForm &form = *game->current();
    const qreal z = screens::zoomOf(board);
    QRect box;
    int frame = 0;
    qreal ratio = 0;
    int textPixels = 0;
    QTimer::singleShot(0, [&] {
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The box itself, without the platform's frame, whose width Qt counts in whole window
            // pixels when it places the box: one device pixel on offscreen, a pixel either way.
            box = m->geometry();
            const QMargins margins = m->windowHandle()->frameMargins();
            frame = std::max({margins.left(), margins.top(), margins.right(), margins.bottom()});
            ratio = m->devicePixelRatio();
            const auto *label = m->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            textPixels = label ? QFontInfo(label->font()).pixelSize() : 0;
            m->close();
        }
    });
    // Carrying the hand off the board scolds the child in a real message box.
    QWindow *window = windowOf(form);
    screens::press(window, device(board, form.Image1, {16, 16}));
    screens::move(window, device(board, &form, {5, 300}));
    screens::release(window, device(board, &form, {5, 300}));
    QVERIFY(!box.isNull());
    QVERIFY(qAbs(ratio - z) < 1e-5);
    // Its text is at least the instructions' 12 pixels, so 12 z on the screen; it stands over
    // the middle of the game, within a pixel of the window's centre.
    QVERIFY2(textPixels >= 12, qPrintable(QString::number(textPixels)));
    // Exact centres, not QRect's, which round each down by half a pixel on an even side.
    const QPointF centre = QRectF(form.mapToGlobal(QPoint(0, 0)), form.size()).center();
    const QPointF boxCentre = QRectF(box).center();
    const qreal within = 1 + frame;
    QVERIFY2(qAbs(boxCentre.x() - centre.x()) <= within && qAbs(boxCentre.y() - centre.y()) <= within,
             qPrintable(QStringLiteral("%1,%2 over %3,%4").arg(boxCentre.x()).arg(boxCentre.y())
                            .arg(centre.x()).arg(centre.y())));
}

void FullScreenPlayTest::theMarginsAreOutsideTheWindowForTheDrag()
{
    // The hand carried from the board to 40 pixels left of the window and let go there: in the
    // window the pointer leaves it, in full screen it ends in the white margin. The game must not
    // tell the two apart.
    struct Outcome {
        QStringList messages;
        QPoint hand;
        bool handShown;
        QRect bar;
        window::Phase phase;
        bool dragging;
    };
    Outcome seen[2];
    for (bool full : {false, true}) {
        desktop = RecordingDesktop();
        MazeForm &form = open(board, 1, full);
        QWindow *window = windowOf(form);
        const auto at = [&](QPointF p) { return full ? screens::onScreen(screens::pixelsOf(board), screens::zoomOf(board), p) : p; };
        const QPointF hand = QPointF(form.Image1->mapTo(&form, QPoint(16, 16)));
        screens::press(window, at(hand));
        screens::move(window, at(QPointF(hand.x(), 300)));
        screens::move(window, at(QPointF(-40, 300)));
        screens::release(window, at(QPointF(-40, 300)));
        seen[full] = {desktop.messages, form.Image1->pos(), form.Image1->isVisible(), form.Shape2->geometry(),
                      form.phase(), form.drag().isActive()};
    }
    QVERIFY(seen[1].messages.size() <= 1);
    QCOMPARE(seen[1].messages, seen[0].messages);
    QCOMPARE(seen[1].hand, seen[0].hand);
    QCOMPARE(seen[1].handShown, seen[0].handShown);
    QCOMPARE(seen[1].bar, seen[0].bar);
    QCOMPARE(seen[1].phase, seen[0].phase);
    QVERIFY(!seen[0].dragging && !seen[1].dragging);
}

void FullScreenPlayTest::drawingsAreRedrawnAtEachScaleAndComeBackExact()
{
    MazeForm &form = open(board, 1, false);
    // A trail and a line drawn in the window.
    const QPoint hand = form.Image1->geometry().center();
    const std::vector<QPoint> route = handRoute(form.level(), hand, wallMargin);
    screens::press(form.windowHandle(), QPointF(form.Picture1->mapTo(&form, hand)));
    for (std::size_t i = stride; i < route.size() / 2; i += stride)
        screens::move(form.windowHandle(), QPointF(form.Picture1->mapTo(&form, route[i])));
    form.drag().cancel();
    form.Picture1->setForeColor(QColor(255, 0, 0));
    form.Picture1->line(100, 100, 140, 100);
    const QImage before = form.Picture1->drawing().copy();
    // A dot past the hand's own picture, where the trail begins.
    const QPoint dot = route[route.size() / 4 / stride * stride];
    QCOMPARE(form.Picture1->drawnAt(dot.x(), dot.y()).alpha(), 255);

    QTest::keyClick(form.windowHandle(), Qt::Key_F11);
    const qreal z = screens::zoomOf(board);
    const QImage full = form.Picture1->drawing();
    QVERIFY(qAbs(full.devicePixelRatio() - z) < 1e-5);
    // Sharp at the new resolution: down the middle of the line of width 2 every device pixel is
    // red or untouched, never a blend, and the red run is 2 z device pixels thick.
    int red = 0;
    for (int row = int(95 * z); row < int(106 * z); ++row) {
        const QColor c = full.pixelColor(int(120 * z), row);
        QVERIFY(c == QColor(255, 0, 0) || c.alpha() == 0);
        red += c.alpha() ? 1 : 0;
    }
    QVERIFY2(qAbs(red - 2 * z) <= 1, qPrintable(QString::number(red)));
    QCOMPARE(form.Picture1->drawnAt(dot.x(), dot.y()).alpha(), 255);

    QTest::keyClick(form.window()->windowHandle(), Qt::Key_Escape);
    QCOMPARE(form.Picture1->drawing().devicePixelRatio(), 1.0);
    QCOMPARE(form.Picture1->drawing(), before);

    // What is drawn in full screen comes back as if drawn in the window.
    QTest::keyClick(form.windowHandle(), Qt::Key_F11);
    platform::DrawingBoard same;
    same.resize(form.Picture1->size());
    for (platform::DrawingBoard *b : {form.Picture1, &same}) {
        b->clear();
        b->setDrawWidth(2);
        b->point(200.4f, 300.7f, QColor(0, 255, 0));
        b->point(211.5f, 300.2f, QColor(0, 255, 0));
        b->setForeColor(QColor(255, 0, 0));
        b->line(150, 50, 190, 70);
    }
    QTest::keyClick(form.window()->windowHandle(), Qt::Key_Escape);
    QCOMPARE(form.Picture1->drawing(), same.drawing());
}

SCREENS_TEST_MAIN(FullScreenPlayTest)


void FullScreenPlayTest::aLongTrailIsKeptInBoundedMemory()
{
    MazeForm &form = open(board, 1, false);
    platform::DrawingBoard &b = *form.Picture1;
    b.setDrawWidth(2);
    const QColor trail(0, 0, 255);
    // Back and forth along one stretch, many times over: the same dots again and again.
    for (int pass = 0; pass < 40; ++pass)
        for (int x = 20; x < 340; ++x)
            for (int y = 100; y < 104; ++y)
                b.point(static_cast<float>(pass % 2 ? 359 - x : x), static_cast<float>(y), trail);
    QVERIFY(b.recordedDrawings() <= platform::DrawingBoard::maxRecorded);
    const QImage before = b.drawing().copy();
    QTest::keyClick(form.windowHandle(), Qt::Key_F11);
    QVERIFY(qAbs(b.drawing().devicePixelRatio() - screens::zoomOf(board)) < 1e-5);
    QCOMPARE(b.drawnAt(200, 101), trail);
    QTest::keyClick(form.window()->windowHandle(), Qt::Key_Escape);
    QCOMPARE(b.drawing(), before);

    // Far more different dots than the record holds, as a hand at a fractional scale draws them:
    // the record stays bounded, and the trail is still there at each resolution.
    for (int i = 0; i < 100000; ++i)
        b.point(20.0f + static_cast<float>(i % 32000) * 0.01f, 200.0f + static_cast<float>(i / 32000), trail);
    QVERIFY(b.recordedDrawings() <= platform::DrawingBoard::maxRecorded);
    QTest::keyClick(form.windowHandle(), Qt::Key_F11);
    for (const QPoint p : {QPoint(21, 201), QPoint(200, 202), QPoint(200, 101), QPoint(40, 203)})
        QCOMPARE(b.drawnAt(p.x(), p.y()), trail);
    QCOMPARE(b.drawnAt(200, 150).alpha(), 0);
    QTest::keyClick(form.window()->windowHandle(), Qt::Key_Escape);
    for (const QPoint p : {QPoint(21, 201), QPoint(200, 202), QPoint(200, 101), QPoint(40, 203)})
        QCOMPARE(b.drawnAt(p.x(), p.y()), trail);
    QCOMPARE(b.drawnAt(200, 150).alpha(), 0);
}

void FullScreenPlayTest::aShortTrailHoldsOnlyThePixelsNearIt()
{
    MazeForm &form = open(board, 1, false);
    platform::DrawingBoard &b = *form.Picture1;
    QTest::keyClick(form.windowHandle(), Qt::Key_F11);
    const qreal z = screens::zoomOf(board);
    QCOMPARE(b.layerBytes(), std::size_t(0));
    // A stretch of trail as a hand draws it, and a turtle's step.
    b.setDrawWidth(2);
    for (int x = 100; x < 140; ++x)
        b.point(static_cast<float>(x), 200.0f, QColor(0, 0, 255));
    b.setForeColor(QColor(255, 0, 0));
    b.line(100, 220, 120, 220);
    QCOMPARE(b.drawnAt(120, 200), QColor(0, 0, 255));
    QCOMPARE(b.drawnAt(110, 220), QColor(255, 0, 0));
    // The whole board at the screen's resolution would be 377 x 489 device pixels of 4 bytes, z^2 times.
    const double wholeBoard = 377.0 * 489.0 * 4 * z * z;
    QVERIFY2(double(b.layerBytes()) < wholeBoard / 10, qPrintable(QString::number(b.layerBytes())));
    b.clear();
    QCOMPARE(b.layerBytes(), std::size_t(0));
    QCOMPARE(b.drawnAt(120, 200).alpha(), 0);
}

#include "tst_fullscreenplay.moc"
