#include "platform/screenreader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>

namespace platform {

namespace {
const QString service = QStringLiteral("org.a11y.Bus");
const QString path = QStringLiteral("/org/a11y/bus");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString status = QStringLiteral("org.a11y.Status");
const QString screenReader = QStringLiteral("ScreenReaderEnabled");
} // namespace

ScreenReaderWatch::ScreenReaderWatch(QObject *parent) : QObject(parent)
{
    // Qt's own accessibility bridge has already opened the session bus: this costs a match rule
    // and one call whose answer comes later. Without a session bus it stays false.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(service, path, properties, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    ask();
}

void ScreenReaderWatch::ask()
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Get"));
    get << status << screenReader;
    // Never the one to start the launcher: Qt's bridge has asked it for the accessibility bus.
    get.setAutoStartService(false);
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        QDBusPendingReply<QDBusVariant> reply = *w;
        // No launcher on the bus, or one without the property: no screen reader.
        if (!reply.isError())
            set(reply.value().variant().toBool());
        w->deleteLater();
    });
}

void ScreenReaderWatch::propertiesChanged(const QString &interface, const QVariantMap &changed,
                                          const QStringList &invalidated)
{
    if (interface != status)
        return;
    if (auto it = changed.find(screenReader); it != changed.end())
        set(it->toBool());
    else if (invalidated.contains(screenReader))
        ask();
}

void ScreenReaderWatch::set(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged(running);
}

} // namespace platform
