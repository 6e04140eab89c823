/*
 * Makes a label act as a link by filtering its events. Pointer movement or focus highlights it;
 * loss of focus, or movement over the form's surface, restores it. A left click, Enter or Space
 * opens the address, which is read from the label's own text.
 */
#include "window/play/sitelink.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <utility>

#include "platform/desktop.h"
#include "window/form/look.h"
#include "window/form/mazeform.h"

namespace window {

SiteLink::SiteLink(MazeForm &form) : QObject(&form), m_form(form)
{
    m_form.lblSito->installEventFilter(this);
    // The filter handles no leave event, so movement on the form's surface is what ends the
    // pointer's highlight.
    connect(&m_form, &MazeForm::surfaceMouseMoved, this, &SiteLink::normal);
}

void SiteLink::highlight()
{
    look::setForeground(m_form.lblSito, look::red);
    look::setBold(m_form.lblSito, true);
}

void SiteLink::normal()
{
    look::setForeground(m_form.lblSito, look::blue);
    look::setBold(m_form.lblSito, false);
}

void SiteLink::open()
{
    m_form.desktop().openUrl(QUrl(m_form.lblSito->text()));
}

bool SiteLink::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    Q_UNUSED(watched);
    if (type == QEvent::MouseMove || type == QEvent::FocusIn) {
        highlight();
    } else if (type == QEvent::FocusOut) {
        normal();
    } else if (type == QEvent::KeyPress) {
        // Focused (while an assistive tool listens), it opens as a link does: Enter or Space.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            open();
            return true;
        }
    } else if (type == QEvent::MouseButtonDblClick) {
        // The second click of a double click is not a click: the first one opened the site.
        m_doubleClick = true;
    } else if (type == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Read and cleared together, so the next single click opens the site again.
        const bool second = std::exchange(m_doubleClick, false);
        // The label that took the press also gets the release, even outside its bounds, so
        // dragging off before releasing opens nothing.
        if (!second && mouse->button() == Qt::LeftButton && m_form.lblSito->rect().contains(mouse->position().toPoint()))
            open();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace window
