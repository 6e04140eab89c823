/*
 * Gives assistive technology a list for a PlanStrip, with one item for each card. Qt calls the
 * installed factory with an object, and a strip gets a list interface whose items hold only the
 * strip and a card index. Names, places and states are read from the strip at each call, so
 * nothing here needs updating when the program changes.
 */
#include "window/plan/planaccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "window/access/cardlistaccessible.h"
#include "window/access/screenaccessible.h"
#include "window/plan/planstrip.h"

namespace window {
namespace {

// One card of the strip: an item of no object of its own.
class CardItem final : public QAccessibleInterface {
public:
    CardItem(PlanStrip *strip, int index) : m_strip(strip), m_index(index) {}

    // An item can outlast its card: the index falls out of range when the program shrinks, and the
    // pointer is null once the strip is deleted.
    bool isValid() const override { return m_strip && m_index < m_strip->cardCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_strip ? m_strip->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_strip.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_strip->cardName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The card's place in the strip, brought to the strip's place on the screen.
        const QRect screen = ScreenAccessible::onScreen(m_strip);
        // A strip 266 wide shown 399 wide gives 1.5, so a card at x 40 starts 60 pixels from the
        // strip's left edge. A strip of no width takes 1 and avoids dividing by zero.
        const qreal s = m_strip->width() > 0 ? static_cast<qreal>(screen.width()) / m_strip->width() : 1;
        const QRect card = m_strip->cardPlaces()[static_cast<std::size_t>(m_index)];
        return QRectF(screen.x() + card.x() * s, screen.y() + card.y() * s, card.width() * s, card.height() * s)
            .toAlignedRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        state.selectable = true;
        // The card running, or the one that stopped the run.
        state.selected = isValid() && (m_strip->lit() == m_index || m_strip->wall() == m_index);
        return state;
    }

private:
    QPointer<PlanStrip> m_strip;
    int m_index;
};

using StripAccessible = CardListAccessible<PlanStrip, CardItem>;

// Null for any other object lets Qt go on to the other factories.
QAccessibleInterface *stripFactory(const QString &, QObject *object)
{
    auto *strip = qobject_cast<PlanStrip *>(object);
    if (!strip)
        return nullptr;
    return inScreenPixels(object, [strip] { return new StripAccessible(strip); });
}

}  // namespace

void installPlanAccessible()
{
    // The static's initialiser runs at the first call only, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(&stripFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace window
