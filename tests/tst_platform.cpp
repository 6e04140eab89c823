/*
 * Checks the platform layer through Qt Test: which addresses reach the desktop, what a drawing
 * board draws and repaints, how a real message box ends a drag, how buttons are painted and how
 * far the sound queue can grow. Drawing tests work on a small board and read it back in two ways:
 * drawnAt() reports the drawn layer alone, while grab() gives the finished picture with the
 * background. Tests that wait for paint events show the board first and let the event loop run.
 * The message box test instead drives a whole maze window with simulated pointer events.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/desktop.h"
#include "platform/drawingboard.h"
#include "platform/qtsound.h"
#include "platform/style.h"
#include "formdriver.h"
#include "fakes/recordingsound.h"
#include "formstate.h"
#include "levels/leveldefinition.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "fakes/urlreceiver.h"
#include "levels/product.h"

using platform::DrawingBoard;


namespace {

// Differs from the colours drawn below, so a grabbed pixel equal to it shows bare background.
const QColor ground(10, 20, 30);

// A board on a plain background, shown, that remembers which rectangles it repainted.
class Board : public DrawingBoard {
public:
    // Picture and widget share one size, 60 x 40, and the coordinates the tests draw at and probe
    // lie inside it.
    Board()
    {
        QPixmap picture(60, 40);
        picture.fill(ground);
        setBackground(picture);
        resize(60, 40);
    }
    // Grows with every paint event until a test resets it, so it has to be emptied before the
    // operation being measured.
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted += event->region();
        DrawingBoard::paintEvent(event);
    }
};

// Scans row by row and takes alpha 0 as "nothing drawn". The background must not show up in
// drawnAt(): a cleared board is expected to give an empty list although its background is opaque.
QList<QPoint> drawnPixels(const DrawingBoard &board)
{
    QList<QPoint> pixels;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            if (board.drawnAt(x, y).alpha() != 0)
                pixels << QPoint(x, y);
    return pixels;
}

}  // namespace

// Qt Test runs a slot once per row of the _data slot of the same name. A failed QCOMPARE or
// QVERIFY returns from the slot at once, so cleanup has to come before the checks.
class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsPaintExactlyTheirColour_data();
    void buttonsPaintExactlyTheirColour();
    void onlyWebAddressesAreWebAddresses_data();
    void onlyWebAddressesAreWebAddresses();
    void desktopOpensOnlyWebAddresses();
    void pointCoversItsDrawWidth_data();
    void pointCoversItsDrawWidth();
    void lineTakesTheForegroundColourAndWidth_data();
    void lineTakesTheForegroundColourAndWidth();
    void operationRepaintsOnlyWhatItTouched_data();
    void operationRepaintsOnlyWhatItTouched();
    void drawingsSurviveARepaint();
    void clearKeepsTheBackground();
    void realMessageBoxHasTheTitleAndOneOk();
    void soundRequestsNeverPileUp_data();
    void soundRequestsNeverPileUp();
};

void PlatformTest::onlyWebAddressesAreWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("web");
    QTest::newRow("https with host") << "https://girosfera.it" << true;
    QTest::newRow("http with host and path") << "http://girosfera.it/labirinti?x=1" << true;
    // QUrl lower-cases the scheme while parsing, so this row must pass like the first.
    QTest::newRow("upper-case scheme") << "HTTPS://girosfera.it" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:a@girosfera.it" << false;
    // The scheme alone is not enough: three slashes leave the host empty. The scheme-relative row
    // below is the reverse, a host without a scheme.
    QTest::newRow("https without host") << "https:///labirinti" << false;
    QTest::newRow("relative") << "girosfera.it/labirinti" << false;
    QTest::newRow("scheme-relative") << "//girosfera.it" << false;
    QTest::newRow("empty") << "" << false;
}

void PlatformTest::onlyWebAddressesAreWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, web);
    QCOMPARE(platform::isWebAddress(QUrl(address)), web);
}

void PlatformTest::desktopOpensOnlyWebAddresses()
{
    UrlReceiver handler;
    // Every scheme used below gets the handler, so an address wrongly let through is recorded in
    // the test instead of starting a real program.
    const QStringList schemes{"https", "http", "file", "javascript", "mailto"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &handler, "open");
    platform::QtDesktop desktop(QStringLiteral("title"));
    for (const char *address : {"file:///etc/passwd", "https://girosfera.it", "javascript:alert(1)",
                                "mailto:a@girosfera.it", "http://girosfera.it/x"})
        desktop.openUrl(QUrl(QString::fromLatin1(address)));
    // The registrations are process-wide and the handler is a local object, so they are removed
    // before the comparison, which may leave the function early.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(handler.opened, (QList<QUrl>{QUrl("https://girosfera.it"), QUrl("http://girosfera.it/x")}));
}

void PlatformTest::pointCoversItsDrawWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("width 1: one pixel") << 1 << QRect(20, 10, 1, 1);
    QTest::newRow("width 2: 2 x 2 centred") << 2 << QRect(19, 9, 2, 2);
    // The square starts half the width before the point: 20 - 4 / 2 = 18 and 10 - 4 / 2 = 8, so it
    // covers columns 18 to 21 and rows 8 to 11.
    QTest::newRow("width 4: 4 x 4 centred") << 4 << QRect(18, 8, 4, 4);
}

void PlatformTest::pointCoversItsDrawWidth()
{
    QFETCH(int, width);
    QFETCH(QRect, pixels);
    Board board;
    board.setForeColor(Qt::black);
    board.setDrawWidth(width);
    const QColor colour(0, 255, 0);
    board.point(20, 10, colour);
    const QList<QPoint> drawn = drawnPixels(board);
    // The count together with the containment check below proves an exact fill: width 2 needs 4
    // different pixels, all within a 2 x 2 square.
    QCOMPARE(drawn.size(), pixels.width() * pixels.height());
    for (QPoint p : drawn) {
        QVERIFY(pixels.contains(p));
        QCOMPARE(board.drawnAt(p.x(), p.y()), colour);
    }
    QCOMPARE(board.foreColor(), QColor(Qt::black));  // the dot brings its own colour
}

void PlatformTest::lineTakesTheForegroundColourAndWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("width 1 across") << 1 << true;
    QTest::newRow("width 1 down") << 1 << false;
    QTest::newRow("width 2 across") << 2 << true;
    QTest::newRow("width 2 down") << 2 << false;
}

void PlatformTest::lineTakesTheForegroundColourAndWidth()
{
    QFETCH(int, width);
    QFETCH(bool, horizontal);
    Board board;
    const QColor colour(255, 0, 0);
    board.setForeColor(colour);
    board.setDrawWidth(width);
    if (horizontal)
        board.line(10, 20, 30, 20);
    else
        board.line(20, 10, 20, 30);
    // Across the middle of the segment, exactly `width` pixels carry the line, in its colour.
    int across = 0;
    // Probes 15 to 25 across the line at its midpoint. An even width has no middle pixel, so the
    // count is checked and not which side gets the extra one.
    for (int d = -5; d <= 5; ++d) {
        const QColor c = horizontal ? board.drawnAt(20, 20 + d) : board.drawnAt(20 + d, 20);
        if (c.alpha() != 0) {
            QCOMPARE(c, colour);
            ++across;
        }
    }
    QCOMPARE(across, width);
    // Along it, every pixel from start to end.
    for (int t = 10; t <= 30; ++t)
        QCOMPARE(horizontal ? board.drawnAt(t, 20) : board.drawnAt(20, t), colour);
}

void PlatformTest::operationRepaintsOnlyWhatItTouched_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("line");
    QTest::addColumn<QRect>("touched");
    QTest::newRow("dot of width 1") << 1 << false << QRect(30, 20, 1, 1);
    QTest::newRow("dot of width 2") << 2 << false << QRect(29, 19, 2, 2);
    // Both ends are included, so 30 to 35 makes six pixels.
    QTest::newRow("short line") << 1 << true << QRect(30, 20, 6, 1);
}

void PlatformTest::operationRepaintsOnlyWhatItTouched()
{
    QFETCH(int, width);
    QFETCH(bool, line);
    QFETCH(QRect, touched);
    Board board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // The first paint covers the window's own appearance. It has to arrive before the region is
    // reset, or it would be counted as the drawing's repaint.
    QTRY_VERIFY(!board.painted.isEmpty());
    board.painted = QRegion();
    board.setDrawWidth(width);
    if (line)
        board.line(30, 20, 35, 20);
    else
        board.point(30, 20, Qt::yellow);
    // The repaint comes through the event loop, not within the drawing call, hence the wait.
    QTRY_VERIFY(!board.painted.isEmpty());
    const QRect repainted = board.painted.boundingRect();
    QVERIFY(repainted.contains(touched));
    // A margin of a few pixels for rounding, never the whole board.
    QVERIFY2(touched.adjusted(-3, -3, 3, 3).contains(repainted),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(repainted.x()).arg(repainted.y())
                            .arg(repainted.width()).arg(repainted.height())));
}

void PlatformTest::drawingsSurviveARepaint()
{
    Board board;
    board.setDrawWidth(2);
    board.point(30, 20, Qt::yellow);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // The dot was drawn before the board was ever shown, so these paints can only get it from what
    // the board keeps. Width 2 at (30, 20) covers 29 to 30 by 19 to 20; two opposite corners are
    // probed below.
    board.repaint();
    const QImage shown = board.grab().toImage();
    QCOMPARE(shown.pixelColor(29, 19), QColor(Qt::yellow));
    QCOMPARE(shown.pixelColor(30, 20), QColor(Qt::yellow));
    QCOMPARE(shown.pixelColor(40, 30), ground);
}

void PlatformTest::clearKeepsTheBackground()
{
    Board board;
    board.setDrawWidth(2);
    board.point(30, 20, Qt::yellow);
    board.setForeColor(Qt::red);
    board.line(5, 5, 50, 5);
    board.clear();
    QVERIFY(drawnPixels(board).isEmpty());
    const QImage shown = board.grab().toImage();
    // One point on the former dot, one on the former line and one never drawn on.
    for (QPoint p : {QPoint(30, 20), QPoint(20, 5), QPoint(0, 0)})
        QCOMPARE(shown.pixelColor(p), ground);
}

// The real box, closed by the child: the game's title, one OK, and the drag is over.
void PlatformTest::realMessageBoxHasTheTitleAndOneOk()
{
    platform::QtDesktop real(QStringLiteral("Labirinti di GIROSFERA"));
    RecordingSound sound;
    const auto fOwner = window::makeMazeWindow(levels::levelDefinition(1), real, sound);
    window::MazeForm &f = *fOwner;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QString title, text;
    // Stays -1 if no box is seen, which differs from a box without buttons.
    qsizetype buttons = -1;
    bool ok = false;
    drive::press(&f, drive::centre(f.Image1));
    drive::move(&f, drive::at(f.Picture1, {290, 420}));
    // Armed last: the test's own events run pending timers.
    QTimer::singleShot(0, [&] {
        // Has to run while the move below is still being handled, as the results are compared
        // right after it. They are only stored here, because a failing check inside the lambda
        // would return from the lambda and not from the test.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            buttons = box->buttons().size();
            // On an empty list value(0) gives a null pointer instead of asserting, so ok simply
            // stays false.
            ok = box->standardButton(box->buttons().value(0)) == QMessageBox::Ok;
        }
        // Closes whatever modal widget is up, even one that is not a message box, so an unexpected
        // dialog cannot block the test.
        if (auto *m = QApplication::activeModalWidget())
            m->close();
    });
    drive::move(&f, drive::at(f.Picture1, QPoint(370, 244)));
    QCOMPARE(title, QStringLiteral("Labirinti di GIROSFERA"));
    QCOMPARE(text, QStringLiteral("BRRRR! hai bruciato!"));
    QCOMPARE(buttons, 1);
    QVERIFY(ok);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(formstate::drawnPixels(f), 0);
    QCOMPARE(f.Image1->pos(), QPoint(312, 448));
    // The button was never released after the bump, so this is still a pressed move. It must draw
    // nothing, since the message ended the drag.
    drive::move(&f, drive::at(f.Picture1, {350, 300}));
    drive::release(&f, drive::at(f.Picture1, {350, 300}));
    QCOMPARE(formstate::drawnPixels(f), 0);
}

void PlatformTest::buttonsPaintExactlyTheirColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("red") << QColor(255, 0, 0) << true;
    QTest::newRow("yellow") << QColor(255, 255, 0) << true;
    QTest::newRow("green, disabled") << QColor(0, 255, 0) << false;
}

void PlatformTest::buttonsPaintExactlyTheirColour()
{
    QFETCH(QColor, colour);
    QFETCH(bool, enabled);
    platform::applyStyle(*qApp);
    QPushButton button(QStringLiteral("AVANZA"));
    QPalette p = button.palette();
    // Without a colour group, setColor() sets the role for the active, inactive and disabled
    // groups alike. The disabled row therefore expects the very same colour.
    p.setColor(QPalette::Button, colour);
    button.setPalette(p);
    button.setEnabled(enabled);
    // The fixed size gives the probes their place: in a 113 x 25 button, (4, 20) is four pixels
    // from the left and bottom edges and (108, 12) four from the right.
    button.resize(113, 25);
    const QImage image = button.grab().toImage();
    // Beside the caption, inside the border: the palette's colour itself, not a gradient of it.
    for (const QPoint at : {QPoint(4, 4), QPoint(4, 20), QPoint(108, 12)})
        QCOMPARE(image.pixelColor(at), colour);
}

void PlatformTest::soundRequestsNeverPileUp_data()
{
    QTest::addColumn<bool>("opened");
    QTest::newRow("before the sound opens") << false;
    // Opening loads the module and reaches for a sound server: meanwhile the requests wait.
    QTest::newRow("while it opens") << true;
}

// A child pointing at controls over and over while the voice is held up: what waits stays bounded.
void PlatformTest::soundRequestsNeverPileUp()
{
    QFETCH(bool, opened);
    platform::QtSound sound({{QStringLiteral("ruotare"), QStringLiteral("ruotare")}}, QString(), QStringLiteral("it"));
    if (opened)
        sound.open();
    // 2560 requests in all, with no event processing in between.
    for (int i = 0; i < 1280; ++i) {
        sound.speak({QStringLiteral("ruotare")});
        sound.play(platform::Effect::Buzz);
    }
    QVERIFY2(sound.queued() <= platform::QtSound::maxQueued, qPrintable(QString::number(sound.queued())));
    // The switch always gets through.
    sound.setEnabled(false);
    // The queue may already be full, so switching off may add one entry beyond the limit. The new
    // state must be readable at once, without waiting for the queue.
    QVERIFY(sound.queued() <= platform::QtSound::maxQueued + 1);
    QVERIFY(!sound.isEnabled());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
