/*
 * Passes a short text to a listening screen reader by one of two routes, chosen by the Qt version
 * at build time. From Qt 6.8 on, announce() sends an announcement event for the context object and
 * needs no widget. Before that it climbs to the context's window, finds or makes a hidden child
 * widget there, stores the text in it and raises two events; the accessible interface built by the
 * factory then gives that text as the widget's name.
 */
#include "platform/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

// Never shown on screen: a screen reader learns of it through the events alone.
class Notification final : public QWidget {
    Q_OBJECT
public:
    explicit Notification(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("platform-announcement"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
    QString text;
};

class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Notification *n) : QAccessibleWidget(n, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Notification *>(widget())->text : QString();
    }
    QAccessible::State state() const override
    {
        // Hidden from the pointer and the eye, never from a screen reader, which skips what is
        // invisible.
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = false;
        s.focusable = false;
        return s;
    }
};

// Null for any other object leaves it to Qt's remaining factories.
QAccessibleInterface *notificationFactory(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (auto *n = qobject_cast<Notification *>(object))
        return new NotificationAccessible(n);
    return nullptr;
}

// The window's direct children are searched first, so later announcements reuse the widget of the
// first one. A new one is owned by the window.
[[maybe_unused]] Notification *notificationOf(QWidget *window, bool make)
{
    if (!window)
        return nullptr;
    for (QObject *child : window->children())
        if (auto *n = qobject_cast<Notification *>(child))
            return n;
    if (!make)
        return nullptr;
    // A static initialiser runs once, so further windows do not install the factory again.
    static const bool installed = (QAccessible::installFactory(notificationFactory), true);
    Q_UNUSED(installed);
    return new Notification(window);
}

[[maybe_unused]] QWidget *windowOf(QObject *context)
{
    for (QObject *o = context; o; o = o->parent())
        if (auto *w = qobject_cast<QWidget *>(o))
            return w->window();
    return nullptr;
}

} // namespace

AnnouncementWay announcementWay()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return AnnouncementWay::Event;
#else
    return AnnouncementWay::Notification;
#endif
}

void announce(QObject *context, const QString &text)
{
    // With no assistive technology active this returns before any widget is made.
    if (!context || text.isEmpty() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(context, text);
    QAccessible::updateAccessibility(&event);
#else
    Notification *n = notificationOf(windowOf(context), true);
    if (!n)
        return;
    // Orca speaks a notification when it starts showing; the same text again is said again.
    n->text = text;
    // The text is already stored here, because a reader may ask for the name as soon as it hears
    // of the change.
    QAccessibleEvent named(n, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(n, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

QWidget *announcementNotification(QWidget *window)
{
    return notificationOf(window, false);
}

} // namespace platform

#include "announcer.moc"
