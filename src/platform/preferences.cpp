#include "platform/preferences.h"

#include <QSettings>
#include <QString>

namespace platform {
namespace {

const QString schermoIntero = QStringLiteral("schermoIntero");

QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("girosfera"),
                     QStringLiteral("labirinti"));
}

}  // namespace

bool fullScreenPreferred()
{
    const QSettings s = settings();
    if (s.status() != QSettings::NoError)
        return false;
    // Only the two words QSettings writes count; anything else is the default.
    const QString value = s.value(schermoIntero).toString();
    return value == QLatin1String("true");
}

void setFullScreenPreferred(bool on)
{
    QSettings s = settings();
    s.setValue(schermoIntero, on);
}

}  // namespace platform
