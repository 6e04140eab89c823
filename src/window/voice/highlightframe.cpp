#include "window/voice/highlightframe.h"

#include <QPainter>

#include "window/form/mazeform.h"

namespace window {

HighlightFrame::HighlightFrame(MazeForm &form) : QWidget(&form)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HighlightFrame::frame(QWidget *target)
{
    m_target = target;
    if (!target) {
        hide();
        return;
    }
    const QRect around(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
    setGeometry(around.adjusted(-margin, -margin, margin, margin));
    raise();
    show();
}

void HighlightFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Warm and half see-through: it shows where to look without hiding the caption.
    QPen pen(QColor(255, 140, 0, 170), 3);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
}

}  // namespace window
