// Full screen: the toggle and what it gives back, the mode kept across levels and runs, the
// pointer mapped back to the control it hits at scale 1, and the touch targets.

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <memory>

#include "levels/leveldefinition.h"
#include "platform/style.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "fullscreendriver.h"
#include "screengame.h"
#include "screens.h"
#include "app/fullscreen.h"
#include "app/game.h"
#include "levels/texts.h"
#include "window/form/languageswitch.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/play/switches.h"

using window::MazeForm;

namespace {

// The name and place of every control in the window, to compare before and after.
QMap<QString, QRect> places(const MazeForm &form)
{
    QMap<QString, QRect> all;
    for (const QWidget *w : form.findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            all.insert(w->objectName(), w->geometry());
    return all;
}

// Records which widget a press goes to, and swallows it so that nothing happens.
class PressSpy : public QObject {
public:
    PressSpy() { qApp->installEventFilter(this); }
    ~PressSpy() override { qApp->removeEventFilter(this); }
    QString hit;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (press && watched->isWidgetType()) {
            hit = watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                  : watched->objectName();
            return true;
        }
        return event->type() == QEvent::MouseButtonRelease && watched->isWidgetType();
    }
};

QWindow *shownWindow(const MazeForm &form)
{
    return form.window()->windowHandle();
}

// The maze windows on the screen: a maze in its own window, or a full-screen one.
int mazeWindowsShown()
{
    int shown = 0;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<const MazeForm *>(w) || qobject_cast<const app::FullScreenHost *>(w)))
            ++shown;
    return shown;
}

}  // namespace

class FullScreenTest : public QObject, private ScreenGame {
    Q_OBJECT
private slots:
    void init();
    void zoomIsTheLargestThatFits_data();
    void zoomIsTheLargestThatFits();
    void f11FillsTheScreenAndEscGivesTheWindowBack_data();
    void f11FillsTheScreenAndEscGivesTheWindowBack();
    void theSwitchTogglesAndEscInTheWindowDoesNothing();
    void pointerHitsTheControlOfTheSameWindowPoint_data();
    void pointerHitsTheControlOfTheSameWindowPoint();
    void aPressInTheMarginReachesNoControlOfTheGame();
    void modeIsKeptAcrossALevelSwitchAndARestart();
    void actionsReadInOneGoAllActInTheirOrder_data();
    void actionsReadInOneGoAllActInTheirOrder();
    void aLanguageAndF11ReadInOneGoBothAct_data();
    void aLanguageAndF11ReadInOneGoBothAct();
    void unreadableSettingsGiveTheWindow_data();
    void unreadableSettingsGiveTheWindow();
};

void FullScreenTest::init()
{
    reset();
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("girosfera"), QStringLiteral("labirinti"))
        .clear();
}

void FullScreenTest::zoomIsTheLargestThatFits_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("1920 x 1080, height-bound") << QSize(1920, 1080) << 1080.0 / 527;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 2160.0 / 527;
    QTest::newRow("1280 x 1024, width-bound") << QSize(1280, 1024) << 1280.0 / 690;
    QTest::newRow("the window's size") << QSize(690, 527) << 1.0;
    QTest::newRow("twice the window") << QSize(1380, 1054) << 2.0;
}

void FullScreenTest::zoomIsTheLargestThatFits()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, zoom);
    QCOMPARE(app::fullScreenZoom(screen), zoom);
}

void FullScreenTest::f11FillsTheScreenAndEscGivesTheWindowBack_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("desktopRatio");  // the window's device pixels to a window pixel
    QTest::newRow("z 1.5") << "z 1.5" << QSize(1035, 791) << 1.5 << 1.0;
    QTest::newRow("z 2") << "z 2" << QSize(1380, 1054) << 2.0 << 1.0;
    QTest::newRow("z 2.78") << "z 2.78" << QSize(1919, 1466) << 1919.0 / 690 << 1.0;
    QTest::newRow("1920 x 1080") << "board" << QSize(1920, 1080) << 1080.0 / 527 << 1.0;
    QTest::newRow("1920 x 1080 at 192 DPI") << "dpi 192" << QSize(1920, 1080) << 1080.0 / 527 << 2.0;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // From Qt 6.6 a window's platform ratio is its platform window's, as Wayland gives each window
    // its own scale, and the offscreen platform's windows keep 1: the screen's ratio of 2 reaches
    // the screen's size but no window, whose device pixels are the screen's 1035 x 791 points.
    QTest::newRow("1035 x 791 points, the platform's ratio 2") << "ratio 2" << QSize(1035, 791) << 1.5 << 1.0;
#else
    QTest::newRow("2070 x 1582, the platform's ratio 2") << "ratio 2" << QSize(2070, 1582) << 3.0 << 2.0;
#endif
}

void FullScreenTest::f11FillsTheScreenAndEscGivesTheWindowBack()
{
    QFETCH(QString, screen);
    QFETCH(QSize, pixels);
    QFETCH(qreal, zoom);
    QFETCH(qreal, desktopRatio);
    MazeForm &form = open(screen, 1, false);
    QCOMPARE(form.devicePixelRatio(), desktopRatio);
    const QMap<QString, QRect> before = places(form);
    const QPoint at = form.pos();

    QTest::keyClick(form.windowHandle(), Qt::Key_F11);
    QWidget *full = form.window();
    QVERIFY(full != &form);
    QVERIFY(QTest::qWaitForWindowExposed(full));
    QVERIFY(full->isFullScreen());
    QCOMPARE(full->screen()->name(), screen);
    // Qt keeps the factor in single precision.
    QVERIFY(qAbs(full->devicePixelRatio() - zoom) < 1e-5);
    QVERIFY(qAbs(form.devicePixelRatio() - zoom) < 1e-5);
    QCOMPARE(form.size(), QSize(690, 527));
    // Centred: the window's corners within a device pixel of where the scale puts them.
    const QPointF corner = QPointF(form.pos()) * zoom;
    QVERIFY2(qAbs(corner.x() - (pixels.width() - 690 * zoom) / 2) <= 1, qPrintable(QString::number(corner.x())));
    QVERIFY2(qAbs(corner.y() - (pixels.height() - 527 * zoom) / 2) <= 1, qPrintable(QString::number(corner.y())));
    // It fills the screen, up to the rounding of its size to whole window pixels.
    QVERIFY(qAbs(full->width() * zoom - pixels.width()) < zoom);
    QVERIFY(qAbs(full->height() * zoom - pixels.height()) < zoom);

    QTest::keyClick(shownWindow(form), Qt::Key_Escape);
    QVERIFY(form.isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(690, 527));
    QCOMPARE(form.minimumSize(), QSize(690, 527));
    QCOMPARE(form.maximumSize(), QSize(690, 527));
    QCOMPARE(form.devicePixelRatio(), desktopRatio);
    QCOMPARE(form.pos(), at);
    QCOMPARE(places(form), before);
    QCOMPARE(desktop.quits, 0);
}

void FullScreenTest::theSwitchTogglesAndEscInTheWindowDoesNothing()
{
    MazeForm &form = open(QStringLiteral("board"), 2, false);
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    QVERIFY(form.isWindow() && form.isVisible());
    QCOMPARE(desktop.quits, 0);

    QCOMPARE(form.cmdFullScreen->accessibleName(), QStringLiteral("Schermo intero"));
    QCOMPARE(form.cmdFullScreen->geometry(), QRect(626, 2, 28, 28));
    // The mode changes once the events read with the click have been delivered.
    screens::click(form.windowHandle(), QPointF(640, 16));
    QTRY_VERIFY(!form.isWindow());
    QVERIFY(form.window()->isFullScreen());
    screens::click(shownWindow(form), screens::onScreen({1920, 1080}, 1080.0 / 527, {640, 16}));
    QTRY_VERIFY(form.isWindow());
    QCOMPARE(form.size(), QSize(690, 527));
}

void FullScreenTest::pointerHitsTheControlOfTheSameWindowPoint_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPointF>("point");  // a window pixel of the first maze
    QTest::addColumn<QString>("control");
    struct Hit {
        const char *what;
        QPointF point;
        const char *control;
    };
    const Hit hits[] = {
        {"wall 9", {98, 300}, "Label9"},
        // Qt rounds the pointer to the nearest window pixel, so a device pixel at the very edge of
        // a control may count for its neighbour: these points are one pixel away from the edges.
        {"wall 9, its second column", {97, 300}, "Label9"},
        {"two columns left of wall 9", {94, 300}, "Picture1"},
        {"wall 13, its fourth column", {187, 300}, "Label13"},
        {"two columns right of wall 13", {190, 300}, "Picture1"},
        {"the hand", {352, 496}, "Image1"},
        {"the exit zone", {64, 460}, "lblEsci"},
        {"Command3", {472, 36}, "Command3"},
        {"ESCI", {472, 140}, "cmdFine"},
        {"the switch", {640, 16}, "cmdFullScreen"},
        {"the instructions", {430, 205}, "lblTitolo"},
        {"the patience bar, which lets presses through", {460, 450}, "frmlab2"},
        {"the window", {5, 5}, "frmlab2"},
        {"the window's last pixel but one", {688, 525}, "frmlab2"},
    };
    for (const char *screen : {"desk", "z 1.5", "z 2", "z 2.78"})
        for (const Hit &h : hits)
            QTest::addRow("%s, %s", screen, h.what) << QString::fromLatin1(screen) << h.point
                                                    << QString::fromLatin1(h.control);
}

void FullScreenTest::pointerHitsTheControlOfTheSameWindowPoint()
{
    QFETCH(QString, screen);
    QFETCH(QPointF, point);
    QFETCH(QString, control);
    // "desk" is the window at scale 1; the others are full screen.
    const bool full = screen != QLatin1String("desk");
    MazeForm &form = open(screen, 1, full);
    // A mouse reports whole device pixels.
    const QPointF device = full ? screens::onScreen(screens::pixelsOf(screen), screens::zoomOf(screen), point) : point;
    PressSpy spy;
    screens::click(shownWindow(form), device);
    QCOMPARE(spy.hit, control);
}

void FullScreenTest::aPressInTheMarginReachesNoControlOfTheGame()
{
    MazeForm &form = open(QStringLiteral("board"), 1, true);
    PressSpy spy;
    // The white margin left of the game on a 1920 x 1080 screen is 253 device pixels wide.
    screens::click(shownWindow(form), QPointF(20, 540));
    QCOMPARE(spy.hit, QStringLiteral("schermoIntero"));
    screens::click(shownWindow(form), QPointF(1900, 540));
    QCOMPARE(spy.hit, QStringLiteral("schermoIntero"));
}

void FullScreenTest::modeIsKeptAcrossALevelSwitchAndARestart()
{
    MazeForm &first = open(QStringLiteral("board"), 1, true);
    const QSize board(1920, 1080);
    const qreal z = 1080.0 / 527;
    QWidget *full = first.window();
    // Command3 of the first maze opens the second, full screen too.
    screens::click(shownWindow(first), screens::onScreen(board, z, {472, 36}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MazeForm *second = game->current();
    QCOMPARE(second->level().numeroLivello, 2);
    QCOMPARE(second->window(), full);
    QVERIFY(full->isFullScreen() && second->isVisible());
    QVERIFY(qAbs(second->devicePixelRatio() - z) < 1e-5);
    QCOMPARE(full->windowTitle(), second->windowTitle());

    // The next run starts full screen, on the primary screen.
    game = std::make_unique<app::Game>(desktop, sound);
    app::start(*game, 1, false);
    QVERIFY(game->isFullScreen());
    QVERIFY(game->current()->window()->isFullScreen());
    QVERIFY(QTest::qWaitForWindowExposed(game->current()->window()));
    // Esc leaves it, and the run after starts in the window.
    QTest::keyClick(shownWindow(*game->current()), Qt::Key_Escape);
    QVERIFY(game->current()->isWindow());
    game = std::make_unique<app::Game>(desktop, sound);
    app::start(*game, 1, false);
    QVERIFY(!game->isFullScreen());
    QVERIFY(game->current()->isWindow());
    // --fullscreen asks for it whatever was left last time, with the maze asked for.
    game = std::make_unique<app::Game>(desktop, sound);
    app::start(*game, 3, true);
    QVERIFY(game->current()->window()->isFullScreen());
    QCOMPARE(game->current()->level().numeroLivello, 3);
}

void FullScreenTest::unreadableSettingsGiveTheWindow_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("nonsense value") << QByteArray("[General]\nschermoIntero=banana\n");
    QTest::newRow("a number that is no choice") << QByteArray("[General]\nschermoIntero=2\n");
    QTest::newRow("a serialized variant") << QByteArray("schermoIntero=@Variant(\\0\\0\\0\\x1\\x1)\n");
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[[[\n=\x01", 10);
    QTest::newRow("only a section") << QByteArray("[General\n");
}

void FullScreenTest::unreadableSettingsGiveTheWindow()
{
    QFETCH(QByteArray, contents);
    const QString path =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("girosfera"), QStringLiteral("labirinti"))
            .fileName();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    game = std::make_unique<app::Game>(desktop, sound);
    app::start(*game, 1, false);
    QVERIFY(!game->isFullScreen());
    QVERIFY(game->current()->isWindow());
}

void FullScreenTest::actionsReadInOneGoAllActInTheirOrder_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QPoint>("clicked");  // a window point of the strip or the buttons
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fullScreenAfter");
    // The next-maze arrow at (576, 16); Command3 of the first maze, "Secondo labirinto", at (472, 36).
    QTest::newRow("window: the arrow, then F11") << false << QPoint(576, 16) << Qt::Key_F11 << 2 << true;
    QTest::newRow("window: a level button, then F11") << false << QPoint(472, 36) << Qt::Key_F11 << 2 << true;
    QTest::newRow("full screen: the arrow, then Esc") << true << QPoint(576, 16) << Qt::Key_Escape << 2 << false;
    QTest::newRow("full screen: the arrow, then F11") << true << QPoint(576, 16) << Qt::Key_F11 << 2 << false;
    QTest::newRow("full screen: a level button, then Esc") << true << QPoint(472, 36) << Qt::Key_Escape << 2 << false;
}

void FullScreenTest::actionsReadInOneGoAllActInTheirOrder()
{
    QFETCH(bool, fullScreen);
    QFETCH(QPoint, clicked);
    QFETCH(Qt::Key, key);
    QFETCH(int, level);
    QFETCH(bool, fullScreenAfter);
    MazeForm &first = open(board, 1, fullScreen);
    QCOMPARE(mazeWindowsShown(), 1);
    // A click, then a key, read together: the platform tries the key's shortcut before it delivers
    // the click. Each must still act, the click first.
    const QPointF at = fullScreen ? screens::onScreen({1920, 1080}, 1080.0 / 527, clicked) : QPointF(clicked);
    screens::queueClick(shownWindow(first), at);
    screens::readKey(shownWindow(first), key);
    QCOMPARE(mazeWindowsShown(), 1);
    screens::deliverRead();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(mazeWindowsShown(), 1);
    QVERIFY(game->current());
    QCOMPARE(game->current()->level().numeroLivello, level);
    QCOMPARE(game->isFullScreen(), fullScreenAfter);
    QCOMPARE(game->current()->isWindow(), !fullScreenAfter);
    QVERIFY(game->current()->isVisible());
}

void FullScreenTest::aLanguageAndF11ReadInOneGoBothAct_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("in the window") << false;
    QTest::newRow("full screen") << true;
}

void FullScreenTest::aLanguageAndF11ReadInOneGoBothAct()
{
    QFETCH(bool, fullScreen);
    MazeForm &first = open(board, 1, fullScreen);
    const levels::Language before = levels::language();
    QTest::mouseClick(first.cmdLanguage, Qt::LeftButton);
    QMenu *list = window::MazeWindow::of(first).switches->languageList();
    QVERIFY(list && QTest::qWaitForWindowExposed(list));
    // English, the second line, chosen with a click; F11 read with it, while the list is still open.
    QAction *english = list->actions().at(static_cast<int>(levels::Language::English));
    QWindow *shown = list->windowHandle();
    screens::queueClick(shown, QPointF(list->actionGeometry(english).center()) * shown->devicePixelRatio());
    screens::readKey(shown, Qt::Key_F11);
    screens::deliverRead();
    QTRY_COMPARE(levels::language(), levels::Language::English);
    QTRY_COMPARE(game->isFullScreen(), !fullScreen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(mazeWindowsShown(), 1);
    QCOMPARE(game->current()->isWindow(), fullScreen);
    levels::setLanguage(before);
}

SCREENS_TEST_MAIN(FullScreenTest)

#include "tst_fullscreen.moc"
