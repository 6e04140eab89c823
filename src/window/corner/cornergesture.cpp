/*
 * Watches the whole application's input for one of two long holds and emits asked() when one lasts
 * long enough. eventFilter() picks out the key and mouse events of this maze form and passes them
 * to keyEvent() or pointerEvent(), which start and stop the shared timer m_hold. m_letGo tells a
 * real release of G from the keyboard's repeat. When m_hold runs out, held() clears the state and
 * emits the signal.
 */
#include "window/corner/cornergesture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "window/form/mazeform.h"

namespace window {

namespace {
// A repeat's press follows its release within a millisecond or two; a hand takes far longer.
constexpr int letGoMillis = 60;
}  // namespace

CornerGesture::CornerGesture(MazeForm &form) : QObject(&form), m_form(form)
{
    m_hold.setSingleShot(true);
    m_hold.setInterval(holdMillis);
    connect(&m_hold, &QTimer::timeout, this, &CornerGesture::held);
    m_letGo.setSingleShot(true);
    m_letGo.setInterval(letGoMillis);
    // No press of G followed in time, so the key was really let go. The hold timer is shared, so
    // it runs on if the pointer is holding the corner.
    connect(&m_letGo, &QTimer::timeout, this, [this] {
        m_keyHeld = false;
        if (!m_pointerHeld)
            m_hold.stop();
    });
    qApp->installEventFilter(this);
}

bool CornerGesture::keyEvent(QEvent *event)
{
    const auto &key = static_cast<const QKeyEvent &>(*event);
    const bool press = event->type() == QEvent::KeyPress;
    if (key.key() == Qt::Key_G) {
        if (press && (key.modifiers() & Qt::ControlModifier)) {
            // A repeat's release started m_letGo and this press cancels it. m_keyHeld is still
            // true, so the hold is not started afresh and its time keeps adding up.
            m_letGo.stop();
            if (!m_keyHeld) {
                m_keyHeld = true;
                m_hold.start();
            }
        } else if (!press && m_keyHeld) {
            m_letGo.start();
        }
    } else if (key.key() == Qt::Key_Control && !press && m_keyHeld) {
        // Ctrl let go ends the hold at once, with no wait as for G.
        m_letGo.stop();
        m_keyHeld = false;
        if (!m_pointerHeld)
            m_hold.stop();
    } else if (press && m_keyHeld) {
        // Another key: not the gesture.
        m_keyHeld = false;
        m_hold.stop();
    }
    return false;
}

void CornerGesture::pointerEvent(QEvent *event)
{
    const auto &mouse = static_cast<const QMouseEvent &>(*event);
    const QPoint at = m_form.mapFromGlobal(mouse.globalPosition().toPoint());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Both coordinates run from 0 to 23 in the form's own pixels, whichever child widget
        // received the press.
        if (mouse.button() == Qt::LeftButton && at.x() >= 0 && at.y() >= 0 && at.x() < cornerSize &&
            at.y() < cornerSize && !m_form.drag().isActive()) {
            m_pointerHeld = true;
            m_pressedAt = at;
            m_hold.start();
        }
        break;
    case QEvent::MouseMove:
        // The distance is the sum of both axes: from (5, 5) a move to (9, 9) makes 8 and still
        // holds, one to (9, 10) makes 9 and ends it.
        if (m_pointerHeld && (at - m_pressedAt).manhattanLength() > wanderAtMost) {
            m_pointerHeld = false;
            m_hold.stop();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_pointerHeld) {
            m_pointerHeld = false;
            m_hold.stop();
        }
        break;
    default:
        break;
    }
}

bool CornerGesture::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if ((!key && !mouse) || !watched->isWidgetType() || !m_form.isVisible())
        return false;
    // This maze window's input only: not a message box's, nor another window's. Each event is
    // seen once, at the widget it is sent to.
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_form.window() || (widget != &m_form && !m_form.isAncestorOf(widget)))
        return false;
    if (key)
        return keyEvent(event);
    pointerEvent(event);
    // False on every path, so the game still receives the event.
    return false;
}

void CornerGesture::held()
{
    m_keyHeld = false;
    m_pointerHeld = false;
    m_letGo.stop();
    // Tested again because the form may have been hidden, or a message opened, while the hold ran.
    if (m_form.isVisible() && !QApplication::activeModalWidget())
        emit asked();
}

}  // namespace window
