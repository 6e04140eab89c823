#include "window/voice/highlightframe.h"

#include <QEvent>
#include <QPainter>
#include <QWindow>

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
    // A control of another window (the grown-ups' corner over a hidden maze) is not framed.
    if (!target || !parentWidget()->isAncestorOf(target)) {
        hide();
        return;
    }
    const QRect around(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
    setGeometry(around.adjusted(-margin, -margin, margin, margin));
    raise();
    show();
}

bool HighlightFrame::event(QEvent *event)
{
    // A frame that is a window of its own (after anything asks a widget of the window for its
    // native id) would take the pointer from the control it frames, at the window system, whatever
    // the attribute says: the control is told the pointer left, its name is cut, the frame goes,
    // the pointer enters again, and the name starts over thousands of times a second.
    if (event->type() == QEvent::WinIdChange)
        if (QWindow *w = windowHandle())
            w->setFlag(Qt::WindowTransparentForInput);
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
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
}

}  // namespace window
