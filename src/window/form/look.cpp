/*
 * Small changes to a control's look and place. The setters copy the palette or font, alter part of
 * it and set it back, so the rest of the look survives; the placed functions mirror a design
 * rectangle only where the layout runs right to left.
 */
#include "window/form/look.h"

#include <QLabel>
#include <QRect>

#include "platform/fonts.h"

namespace window::look {

void setForeground(QWidget *control, const QColor &colour)
{
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, colour);
    control->setPalette(p);
}

void setBold(QWidget *control, bool bold)
{
    QFont f = control->font();
    f.setBold(bold);
    control->setFont(f);
}

void setText(QLabel *label, qreal points, bool bold, const QColor &colour)
{
    QFont f = label->font();
    f.setPixelSize(platform::pixelSizeForPoints(points));
    f.setBold(bold);
    label->setFont(f);
    setForeground(label, colour);
}

void moveTo(QWidget *control, levels::PointF position)
{
    control->move(qRound(position.x), qRound(position.y));
}

namespace {

QRect mirroredIn(const QWidget *parent, const QRect &r)
{
    // In a parent 700 wide, x = 594 and width 28 give 700 - 594 - 28 = 78, the old gap on the
    // right.
    return QRect(parent->width() - r.x() - r.width(), r.y(), r.width(), r.height());
}

}  // namespace

QRect placed(const QWidget *parent, const QRect &designed)
{
    return parent->layoutDirection() == Qt::RightToLeft ? mirroredIn(parent, designed) : designed;
}

QRect placed(const QWidget *host, const QRect &designed, const QWidget *window)
{
    // The window decides the direction; the host only gives the width to mirror in.
    return window->layoutDirection() == Qt::RightToLeft ? mirroredIn(host, designed) : designed;
}

}  // namespace window::look
