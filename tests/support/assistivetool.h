#pragma once

// Makes Qt believe that an assistive tool listens, or no longer, as the AT-SPI bridge does when a
// screen reader starts: QAccessible::isActive() turns true and every accessibility event then
// reaches the update handler (on the offscreen platform too). The recorder is that handler: it
// keeps every event told, as the bridge would turn it into a signal.

#include <QAccessible>
#include <QList>
#include <QString>
#include <QVariant>

namespace assistive {

void setListening(bool on);

struct Told {
    QAccessible::Event type;
    QObject *object;
    QVariant value;      // a value change's new value
    bool announcement;   // Qt's announcement event, or (before Qt 6.8) a notification that starts showing
    QString announced;   // an announcement's words
};

// Every event told from now on is kept, until stopRecording; what was kept before is forgotten.
void startRecording();
void stopRecording();

const QList<Told> &told();
void forgetTold();

// The announcements among the events told, in order.
QList<Told> announcements();

// How many announcements said exactly `words`.
int announcedTimes(const QString &words);

// The events of this type told of this object, and forgets them all.
int takeTold(QAccessible::Event type, QObject *object);

}  // namespace assistive
