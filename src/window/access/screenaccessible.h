#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <functional>

class QWidget;

namespace window {

// An accessible interface as another one gives it, with its places in the screen's own pixels.
// Qt 6.4's AT-SPI bridge reports a widget's rect() as it is, in the scaled pixels of Qt's
// high-DPI factor, where assistive tools expect the screen's: full screen scales the window by
// that factor, and every place it reported would be the window's. This interface maps rect() to
// the screen and the points childAt() is asked about back to each child's own place on it.
class ScreenAccessible final : public QAccessibleInterface {
public:
    // Takes `inner` over: `innerId` is its id in Qt's cache, deleted with this one.
    ScreenAccessible(QAccessibleInterface *inner, QAccessible::Id innerId);
    ~ScreenAccessible() override;

    // A widget's place in the pixels of its screen, as the window system counts them.
    static QRect onScreen(const QWidget *widget);

    bool isValid() const override { return m_inner->isValid(); }
    // Kept apart from the inner interface: Qt's cache, emptied as the application ends, may delete
    // the inner one first and then ask this one for its object.
    QObject *object() const override { return m_object; }
    QWindow *window() const override { return m_inner->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        return m_inner->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_inner->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override { return m_inner->parent(); }
    QAccessibleInterface *child(int index) const override { return m_inner->child(index); }
    int childCount() const override { return m_inner->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_inner->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return m_inner->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_inner->setText(t, text); }
    QRect rect() const override;
    QAccessible::Role role() const override { return m_inner->role(); }
    QAccessible::State state() const override { return m_inner->state(); }
    QColor foregroundColor() const override { return m_inner->foregroundColor(); }
    QColor backgroundColor() const override { return m_inner->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType t) override { return m_inner->interface_cast(t); }

private:
    QAccessibleInterface *m_inner;
    QAccessible::Id m_innerId;
    QPointer<QObject> m_object;
};

// The interface of a widget in the screen's pixels: the one `own` makes, or when it makes none the
// one Qt makes. For a factory (QAccessible::installFactory): it answers nullptr, and asks `own`
// nothing, while Qt makes the inner one.
QAccessibleInterface *inScreenPixels(QObject *object, const std::function<QAccessibleInterface *()> &own);

}  // namespace window
