#pragma once

#include <QPoint>
#include <QWidget>
#include <initializer_list>

// Real pointer events through the window, as a child's mouse makes them.
namespace drive {

// The window point of `local` inside `control`.
QPoint at(const QWidget *control, QPoint local);
QPoint centre(const QWidget *control);

void press(QWidget *window, QPoint windowPos);
void move(QWidget *window, QPoint windowPos);
void release(QWidget *window, QPoint windowPos);
void click(QWidget *control);

// Press on the hand (window point `from`), move through each point, release at the last one.
void drag(QWidget *window, QPoint from, std::initializer_list<QPoint> path);

}  // namespace drive
