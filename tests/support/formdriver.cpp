/*
 * Sends mouse events to the native window, not to a widget, so Qt itself finds the control under
 * the point. Positions are therefore window coordinates, and the window must have been shown, or
 * it has no handle.
 */
#include "formdriver.h"

#include <QTest>
#include <QWindow>

namespace drive {

QPoint at(const QWidget *control, QPoint local)
{
    return control->mapTo(control->window(), local);
}

QPoint centre(const QWidget *control)
{
    return at(control, control->rect().center());
}

void press(QWidget *window, QPoint windowPos)
{
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, windowPos);
}

void move(QWidget *window, QPoint windowPos)
{
    QTest::mouseMove(window->windowHandle(), windowPos);
}

void release(QWidget *window, QPoint windowPos)
{
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, windowPos);
}

void click(QWidget *control)
{
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, centre(control));
}

void drag(QWidget *window, QPoint from, std::initializer_list<QPoint> path)
{
    press(window, from);
    // With an empty path the release falls where the press was.
    QPoint last = from;
    for (QPoint p : path) {
        move(window, p);
        last = p;
    }
    release(window, last);
}

}  // namespace drive
