/*
 * Sets up virtual screens on Qt's offscreen platform, places windows on them, and feeds in mouse
 * and key events where the window system would. The screens must be described before the
 * application is created, because Qt reads the platform settings at that moment. After that a test
 * shows a window on a screen by name, turns window points into device pixels, and sends events
 * that are either handled at once or left waiting until deliverRead.
 */
#include "screens.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace screens {
namespace {

// The buttons down after the event being sent: a press adds its button before sending, a release
// takes it away first. Shared by all windows, so each press needs its release or later moves look
// like drags.
Qt::MouseButtons held;

void send(QWindow *window, QPointF device, Qt::MouseButton button, QEvent::Type type, bool queued = false)
{
    // The platform reports device pixels, local and global; Qt turns them into window pixels.
    const QPointF global = device + QPointF(window->handle()->geometry().topLeft());
    // Queued events wait for Qt to fetch them; the others have been handled by the time the call
    // returns.
    if (queued)
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, device, global, held, button, type);
    else
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, device, global, held, button, type);
}

}  // namespace

void useVirtualScreens()
{
    QJsonArray list;
    int x = 0;
    for (const Size &s : sizes) {
        list.append(QJsonObject{{"name", QString::fromLatin1(s.name)}, {"x", x}, {"y", 0}, {"width", s.width},
                                {"height", s.height}, {"logicalDpi", s.dpi}, {"logicalBaseDpi", 96}, {"dpr", s.ratio}});
        // The screens stand side by side without overlapping: after one 1920 wide, the next begins
        // 1920 further right.
        x += s.width;
    }
    // The process number keeps test programs that run at the same time from writing over each
    // other's file.
    const QString path = QDir::temp().filePath(QStringLiteral("labirinti-screens-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the screens' file");
    file.write(QJsonDocument(QJsonObject{{"screens", list}}).toJson());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    // Fixes the factor, so that a setting in the user's environment cannot change the sizes the
    // tests count on.
    qputenv("QT_SCALE_FACTOR", "1");
}

QScreen *named(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    qFatal("no screen %s", qPrintable(name));
    return nullptr;
}

void putOn(QWidget *window, QScreen *screen)
{
    window->move(screen->geometry().topLeft() + QPoint(10, 10));
    // The offscreen platform does not follow a window's moves across screens by itself.
    if (QWindow *handle = window->windowHandle())
        handle->setScreen(screen);
}

QPointF onScreen(QSize screen, qreal z, QPointF window)
{
    // The maze, 690 by 527, sits with its centre on the screen's centre. Half a pixel is added to
    // aim at the middle of the window pixel, and the floor picks the device pixel holding it. On
    // 1920 x 1080 the zoom is about 2.049, so (0, 0) lands at 960 - 344.5 * 2.049 and 540 - 263 *
    // 2.049, which is (254, 1).
    const QPointF p = QPointF(screen.width() / 2.0, screen.height() / 2.0) +
                      (window + QPointF(0.5, 0.5) - QPointF(345, 263.5)) * z;
    return {std::floor(p.x()), std::floor(p.y())};
}

void showOn(QWidget *maze, const QString &screen, bool fullScreen)
{
    putOn(maze, named(screen));
    if (!QTest::qWaitForWindowExposed(maze))
        qFatal("the maze window is not shown");
    if (fullScreen) {
        QTest::keyClick(maze->windowHandle(), Qt::Key_F11);
        // In full screen the maze lives inside another top-level window, so being its own window
        // still means that the key did nothing.
        if (!QTest::qWaitForWindowExposed(maze->window()) || maze->window() == maze)
            qFatal("full screen is not shown");
    }
}

QSize pixelsOf(const QString &screen)
{
    for (const Size &s : sizes)
        if (screen == QLatin1String(s.name))
            return {s.width, s.height};
    qFatal("no screen %s", qPrintable(screen));
    return {};
}

qreal zoomOf(const QString &screen)
{
    const QSize p = pixelsOf(screen);
    // The smaller ratio wins, so that the whole maze fits: 1920 x 1080 gives 2.78 across and 2.05
    // down, and 2.05 is taken.
    return std::min(p.width() / 690.0, p.height() / 527.0);
}

void press(QWindow *window, QPointF device)
{
    held |= Qt::LeftButton;
    send(window, device, Qt::LeftButton, QEvent::MouseButtonPress);
}

void move(QWindow *window, QPointF device)
{
    // A move changes no button, hence NoButton; a drag is told from the held buttons sent along.
    send(window, device, Qt::NoButton, QEvent::MouseMove);
}

void release(QWindow *window, QPointF device)
{
    held &= ~Qt::LeftButton;
    send(window, device, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void click(QWindow *window, QPointF device)
{
    press(window, device);
    release(window, device);
}

void queueClick(QWindow *window, QPointF device)
{
    // The button state is passed by value, so it can change at once while both events are still
    // waiting.
    held |= Qt::LeftButton;
    send(window, device, Qt::LeftButton, QEvent::MouseButtonPress, true);
    held &= ~Qt::LeftButton;
    send(window, device, Qt::LeftButton, QEvent::MouseButtonRelease, true);
}

void readKey(QWindow *window, Qt::Key key)
{
    // The shortcut is tried straight away. If it takes the key, neither press nor release is
    // queued.
    if (QWindowSystemInterface::handleShortcutEvent(window, 0, key, Qt::NoModifier, 0, 0, 0, QString(), false, 1))
        return;
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                        Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyRelease,
                                                                                        key, Qt::NoModifier);
}

void deliverRead()
{
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::sendPostedEvents();
    // Handling the first round can queue or post more events, so a second round follows to deliver
    // those too.
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::sendPostedEvents();
}

}  // namespace screens
