#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace window {

// A strip of cards told to assistive technology as a list, each card an item made on first asking
// and kept until the list goes: the end's program and the plan mode's share it. `Strip` answers
// cardCount(); `Item` is made from the strip and the card's index.
template <class Strip, class Item>
class CardListAccessible : public QAccessibleWidget {
public:
    explicit CardListAccessible(Strip *strip) : QAccessibleWidget(strip, QAccessible::List) {}
    ~CardListAccessible() override
    {
        for (QAccessible::Id id : m_items)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    Strip *strip() const { return static_cast<Strip *>(widget()); }
    int childCount() const override { return strip()->cardCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (static_cast<std::size_t>(index) >= m_items.size())
            m_items.resize(static_cast<std::size_t>(index) + 1, 0);
        QAccessible::Id &id = m_items[static_cast<std::size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new Item(strip(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i] && QAccessible::accessibleInterface(m_items[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    mutable std::vector<QAccessible::Id> m_items;
};

}  // namespace window
