#pragma once

#include <QPointF>
#include <QSize>
#include <QtGlobal>
#include <QString>

class QScreen;
class QWidget;
class QWindow;

// Virtual screens of several sizes for the full-screen tests, and the pointer on them in the
// screens' own device pixels, as a real mouse or finger reports it.
namespace screens {

// Side by side on the offscreen platform; the first is the primary one.
struct Size {
    const char *name;
    int width;
    int height;
    int dpi = 96;  // Qt scales a screen by its logical DPI over 96
    qreal ratio = 1;  // the platform's device pixels to one of its points, as Wayland's scale
};
inline constexpr Size sizes[] = {
    {"desk", 1280, 1024},      // the window's own screen
    {"z 1.5", 1035, 791},      // 1035 / 690 = 1.5
    {"z 2", 1380, 1054},       // 1380 / 690 = 2
    {"z 2.78", 1919, 1466},    // 1919 / 690 = 2.781
    {"board", 1920, 1080},     // 1080 / 527 = 2.049
    // Scaled desktops: the window is 1380 x 1054 device pixels on both.
    {"dpi 192", 1920, 1080, 192},   // z = 2.049
    {"ratio 2", 1035, 791, 96, 2},  // 2070 x 1582 device pixels, z = 3
};

// Makes the offscreen platform start with those screens: call before the application exists.
void useVirtualScreens();
QScreen *named(const QString &name);

// Moves a window onto the screen (its top-left corner 10 pixels in).
void putOn(QWidget *window, QScreen *screen);
// Moves the shown maze window onto the named screen and, if asked, to full screen with F11.
void showOn(QWidget *maze, const QString &screen, bool fullScreen);
// The scale full screen has on the named screen, from its size written out above.
qreal zoomOf(const QString &screen);
QSize pixelsOf(const QString &screen);

// The device pixel of a window point in full screen: the 690 x 527 window scaled by z about the
// screen's centre, at the centre of the window pixel, taken to the whole device pixel under it.
QPointF onScreen(QSize screen, qreal z, QPointF window);

// A point of a window in device pixels: a press, a move, a release, a whole click.
void press(QWindow *window, QPointF device);
void move(QWindow *window, QPointF device);
void release(QWindow *window, QPointF device);
void click(QWindow *window, QPointF device);

// Events read from the window system in one go, as the X platform handles them: each click is
// queued for later, while each key is tried at once against the shortcuts (and queued when none
// takes it). deliverRead() then delivers what was queued, and what that posted.
void queueClick(QWindow *window, QPointF device);
void readKey(QWindow *window, Qt::Key key);
void deliverRead();

}  // namespace screens
