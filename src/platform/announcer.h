#pragma once

#include <QString>

class QObject;
class QWidget;

namespace platform {

// How an announcement reaches a screen reader.
enum class AnnouncementWay {
    // Qt's announcement event (Qt 6.8 and later): AT-SPI's object:announcement.
    Event,
    // A hidden notification in the window, its name the text, that says it is showing: what
    // Orca speaks from a Qt before 6.8, whatever has the focus.
    Notification,
};

// The way this build of Qt announces.
AnnouncementWay announcementWay();

// Says `text` to a screen reader once, whatever has the focus, without moving it. `context` is
// an object of the window the text belongs to (a widget, or the window itself); nothing is said
// without one, or for an empty text. Costs nothing while no assistive technology listens.
void announce(QObject *context, const QString &text);

// The notification that carries the announcements of `window` (made at its first one; null
// before, or where the announcement event is used). For the tests.
QWidget *announcementNotification(QWidget *window);

} // namespace platform
