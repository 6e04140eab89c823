/*
 * Switches Qt's accessibility on or off through the platform plugin and gathers the events
 * reaching the update handler in one list shared by the whole file. The queries read that list,
 * and takeTold also empties it, so the order of queries matters.
 */
#include "assistivetool.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

namespace assistive {
namespace {

QList<Told> kept;

void record(QAccessibleEvent *event)
{
    // The event is only lent for this call, so what a test needs is copied out. The object stays a
    // bare pointer: compare it, since it may be destroyed before the list is read.
    Told t{event->type(), event->object(), {}, false, {}};
    if (event->type() == QAccessible::ValueChanged)
        t.value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        t.announcement = true;
        t.announced = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
    }
#endif
    // Before Qt 6.8: a notification that starts showing, its name the words.
    if (event->type() == QAccessible::ObjectShow)
        if (QAccessibleInterface *iface = event->accessibleInterface())
            if (iface->role() == QAccessible::Notification) {
                t.announcement = true;
                t.announced = iface->text(QAccessible::Name);
            }
    kept.append(t);
}

}  // namespace

void setListening(bool on)
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        qFatal("the platform has no accessibility");
    platform->setActive(on);
}

void startRecording()
{
    kept.clear();
    QAccessible::installUpdateHandler(&record);
}

void stopRecording()
{
    // The list is left alone, so it can still be queried after recording ends.
    QAccessible::installUpdateHandler(nullptr);
}

const QList<Told> &told()
{
    // A reference to the live list: later events and clearing show through it.
    return kept;
}

void forgetTold()
{
    kept.clear();
}

QList<Told> announcements()
{
    QList<Told> found;
    std::copy_if(kept.begin(), kept.end(), std::back_inserter(found), [](const Told &t) { return t.announcement; });
    return found;
}

int announcedTimes(const QString &words)
{
    return static_cast<int>(std::count_if(kept.begin(), kept.end(),
                                          [&](const Told &t) { return t.announcement && t.announced == words; }));
}

int takeTold(QAccessible::Event type, QObject *object)
{
    const auto n = std::count_if(kept.begin(), kept.end(), [&](const Told &t) { return t.type == type && t.object == object; });
    // Drops the events that did not match too: after two focus events and one name change, asking
    // for focus returns 2, and then asking for name changes returns 0.
    kept.clear();
    return static_cast<int>(n);
}

}  // namespace assistive
