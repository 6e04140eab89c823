#include "window/access/screenaccessible.h"

#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>

namespace window {
namespace {

bool makingInner = false;  // Qt's own factories are being asked, for the interface inside

}  // namespace

ScreenAccessible::ScreenAccessible(QAccessibleInterface *inner, QAccessible::Id innerId)
    : m_inner(inner), m_innerId(innerId), m_object(inner->object())
{
}

ScreenAccessible::~ScreenAccessible()
{
    QAccessible::deleteAccessibleInterface(m_innerId);
}

QRect ScreenAccessible::onScreen(const QWidget *widget)
{
    const QRect scaled(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QScreen *screen = widget->screen();
    if (!screen)
        return scaled;
    // Qt scales about each screen's top-left corner, which keeps its place in both units.
    const qreal ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPointF from = QPointF(scaled.topLeft() - origin) * ratio;
    return QRect(origin + from.toPoint(), QSize(qRound(scaled.width() * ratio), qRound(scaled.height() * ratio)));
}

QRect ScreenAccessible::rect() const
{
    const auto *widget = qobject_cast<const QWidget *>(object());
    return widget ? onScreen(widget) : m_inner->rect();
}

QAccessibleInterface *ScreenAccessible::childAt(int x, int y) const
{
    // The topmost shown child whose place on the screen holds the point.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface *c = child(i);
        if (c && c->isValid() && !c->state().invisible && c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

QAccessibleInterface *inScreenPixels(QObject *object, const std::function<QAccessibleInterface *()> &own)
{
    if (makingInner)
        return nullptr;
    QAccessibleInterface *made = own();
    if (!made) {
        const QScopedValueRollback making(makingInner, true);
        made = QAccessible::queryAccessibleInterface(object);
        if (!made)
            return nullptr;
    }
    // Qt's cache holds the inner one too (uniqueId() registers one it lacks), so that it is deleted
    // as Qt deletes interfaces; the object's entry then goes to this one, which Qt stores when the
    // factory returns it.
    return new ScreenAccessible(made, QAccessible::uniqueId(made));
}

}  // namespace window
