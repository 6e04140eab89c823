#include "window/highlightframe.h"

#include <QEvent>
#include <QPainter>
#include <QWindow>

#include "window/mazeform.h"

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
    // Mapped to the form's coordinates because the target may sit deeper, as cmdRuota does inside
    // Frame1.
    const QRect around(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
    setGeometry(around.adjusted(-margin, -margin, margin, margin));
    raise();
    show();
}

bool HighlightFrame::event(QEvent *event)
{
    // The attribute holds only while the frame is drawn in its window's own surface: should it
    // ever become a native window of its own, that window lets the pointer through as well.
    if (event->type() == QEvent::WinIdChange && windowHandle())
        windowHandle()->setFlag(Qt::WindowTransparentForInput);
    return QWidget::event(event);
}

void HighlightFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Warm and half see-through: it shows where to look without hiding the caption.
    QPen pen(QColor(255, 140, 0, 170), 3);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The inset is half the 3-pixel pen, which keeps the whole stroke inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
}

}  // namespace window
