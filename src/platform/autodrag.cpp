#include "platform/autodrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <optional>
#include <utility>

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

void AutoDrag::onEndedWithoutDrop(std::function<void(QWidget *source)> handler)
{
    m_endedWithoutDrop = std::move(handler);
}

void AutoDrag::start(QWidget *source, QPointF windowPos)
{
    m_source = source;
    m_current = source;  // the press lands on the source, which has no handler
    m_currentAt = windowPos;
    m_pointer = windowPos;
    QGuiApplication::setOverrideCursor(m_sources.value(source));
    m_overrideCursor = true;
    m_window->grabMouse();
}

void AutoDrag::pickUpByKeys(QWidget *source, QPointF windowPos)
{
    if (isActive() || !m_sources.contains(source))
        return;
    m_source = source;
    m_current = source;
    m_currentAt = windowPos;
    m_pointer = windowPos;
    m_ledByKeys = true;
    source->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void AutoDrag::moveBy(QPointF offset)
{
    if (isLedByKeys())
        moveTo(m_pointer + offset);
}

void AutoDrag::letGo()
{
    if (isLedByKeys())
        dropAt(m_pointer);
}

void AutoDrag::cancel()
{
    QWidget *source = m_source;
    if (!source)
        return;
    end();
    if (m_endedWithoutDrop)
        m_endedWithoutDrop(source);
}

void AutoDrag::dismiss()
{
    if (m_source)
        end();
}

void AutoDrag::end()
{
    if (m_ledByKeys && m_source)
        m_source->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_ledByKeys = false;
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

void AutoDrag::tell(QWidget *target, QPointF windowPos)
{
    QWidget *previous = m_current;
    const QPointF left = m_currentAt;
    m_current = target;
    m_currentAt = windowPos;
    // The leave is told the point that control was last told, never a point that already
    // belongs to the control above it.
    if (previous)
        dragOver(previous, left, DragState::Leave);
    if (target && isActive())  // a handler may have ended the drag
        dragOver(target, windowPos, DragState::Enter);
}

void AutoDrag::moveTo(QPointF windowPos)
{
    const QPointF from = m_pointer;
    m_pointer = windowPos;
    QWidget *const origin = m_current;
    QWidget *const final = targetAt(windowPos);
    // Steps of at most one pixel from the previous position, its own point and the new one left
    // out. Consecutive points on the same pixel give the same control: one hit test per pixel.
    const QPointF d = windowPos - from;
    const int steps = static_cast<int>(std::ceil(std::hypot(d.x(), d.y())));
    QWidget *here = origin;
    QPoint pixel = from.toPoint();
    std::optional<QPointF> finalMet;  // where the walk first met the final control
    for (int k = 1; k < steps; ++k) {
        const QPointF p = from + d * (static_cast<qreal>(k) / steps);
        if (p.toPoint() == pixel)
            continue;
        pixel = p.toPoint();
        QWidget *target = targetAt(p);
        if (target == here)
            continue;
        here = target;
        if (target == final && final != m_current && !finalMet)
            finalMet = p;
        if (target == origin || target == final || target == m_current)
            continue;
        // The final control waits for the move's own point, unless the walk met it before this one.
        if (finalMet) {
            tell(final, *std::exchange(finalMet, std::nullopt));
            if (!isActive())
                return;
        }
        tell(target, p);
        if (!isActive())
            return;
    }
    if (final != m_current)
        tell(final, windowPos);
    else if (final)
        dragOver(final, m_currentAt = windowPos, DragState::Over);
}

void AutoDrag::dropAt(QPointF windowPos)
{
    // The release comes where the pointer is; a jump there is walked like any move.
    if (windowPos != m_pointer) {
        moveTo(windowPos);
        if (!isActive())
            return;
    }
    QWidget *source = m_source;
    QWidget *target = targetAt(windowPos);
    const auto handler = target ? m_drop.constFind(target) : m_drop.constEnd();
    if (handler == m_drop.constEnd()) {
        cancel();
        return;
    }
    end();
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
            start(widget, widget->mapTo(m_window, mouse->position()));
            return true;
        }
        return isActive() && !m_ledByKeys && watched == m_window;
    }
    case QEvent::MouseMove:
        if (isActive() && !m_ledByKeys && watched == m_window) {
            moveTo(static_cast<QMouseEvent *>(event)->position());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (isActive() && !m_ledByKeys && watched == m_window) {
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
