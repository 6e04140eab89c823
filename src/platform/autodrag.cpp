#include "platform/autodrag.h"

#include <QApplication>
#include <QMouseEvent>

namespace platform {

AutoDrag::AutoDrag(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

AutoDrag::~AutoDrag()
{
    if (m_overrideCursor)
        QGuiApplication::restoreOverrideCursor();
}

void AutoDrag::addSource(QWidget *source, const QCursor &pointer)
{
    m_sources.insert(source, pointer);
    source->installEventFilter(this);
}

void AutoDrag::onDragOver(QWidget *target, OverHandler handler)
{
    m_over.insert(target, std::move(handler));
}

void AutoDrag::onDragDrop(QWidget *target, DropHandler handler)
{
    m_drop.insert(target, std::move(handler));
}

void AutoDrag::start(QWidget *source)
{
    m_source = source;
    m_current = source;  // the press lands on the source, which has no handler
    m_currentAt = source->mapTo(m_window, source->rect().center());
    QGuiApplication::setOverrideCursor(m_sources.value(source));
    m_overrideCursor = true;
    m_window->grabMouse();
}

void AutoDrag::cancel()
{
    if (!m_source)
        return;
    m_source = nullptr;
    m_current = nullptr;
    if (QWidget::mouseGrabber() == m_window)
        m_window->releaseMouse();
    if (m_overrideCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursor = false;
    }
}

QWidget *AutoDrag::targetAt(QPointF windowPos) const
{
    const QPoint point = windowPos.toPoint();
    if (!m_window->rect().contains(point))
        return nullptr;
    QWidget *child = m_window->childAt(point);
    return child ? child : m_window;
}

QPointF AutoDrag::inTarget(QWidget *target, QPointF windowPos) const
{
    return target == m_window ? windowPos : QPointF(target->mapFrom(m_window, windowPos));
}

void AutoDrag::dragOver(QWidget *target, QPointF windowPos, DragState state)
{
    const auto handler = m_over.constFind(target);
    if (handler != m_over.constEnd())
        (*handler)(m_source, inTarget(target, windowPos), state);
}

void AutoDrag::moveTo(QPointF windowPos)
{
    QWidget *target = targetAt(windowPos);
    if (target != m_current) {
        QWidget *previous = m_current;
        const QPointF left = m_currentAt;
        m_current = target;
        m_currentAt = windowPos;
        // The leave is told where the pointer last was over that control, never a point that
        // already belongs to the control above it.
        if (previous)
            dragOver(previous, left, DragState::Leave);
        if (target && isActive())  // a handler may have ended the drag
            dragOver(target, windowPos, DragState::Enter);
        return;
    }
    m_currentAt = windowPos;
    if (target)
        dragOver(target, windowPos, DragState::Over);
}

void AutoDrag::dropAt(QPointF windowPos)
{
    QWidget *source = m_source;
    QWidget *target = targetAt(windowPos);
    cancel();
    if (!target)
        return;
    const auto handler = m_drop.constFind(target);
    if (handler != m_drop.constEnd())
        (*handler)(source, inTarget(target, windowPos));
}

bool AutoDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // A press soon after a click comes as a double click: it picks the hand up all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!isActive() && mouse->button() == Qt::LeftButton && m_sources.contains(widget)) {
            start(widget);
            return true;
        }
        return isActive() && watched == m_window;
    }
    case QEvent::MouseMove:
        if (isActive() && watched == m_window) {
            moveTo(static_cast<QMouseEvent *>(event)->position());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (isActive() && watched == m_window) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                dropAt(mouse->position());
            return true;
        }
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (watched == m_window)
            cancel();
        break;
    default:
        break;
    }
    return false;
}

}  // namespace platform
