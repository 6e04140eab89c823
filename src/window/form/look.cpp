#include "window/form/look.h"

#include <QLabel>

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

}  // namespace window::look
