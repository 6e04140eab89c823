#include "platform/preferences.h"

#include <QSettings>
#include <QString>

namespace platform {
namespace {

const QString schermoIntero = QStringLiteral("schermoIntero");
const QString suono = QStringLiteral("suono");
const QString lingua = QStringLiteral("lingua");

QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("girosfera"),
                     QStringLiteral("labirinti"));
}

// Only the two words QSettings writes count; anything else is the default.
bool choice(const QString &key, bool otherwise)
{
    const QSettings s = settings();
    if (s.status() != QSettings::NoError)
        return otherwise;
    const QString value = s.value(key).toString();
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return otherwise;
}

}  // namespace

bool fullScreenPreferred() { return choice(schermoIntero, false); }

void setFullScreenPreferred(bool on)
{
    QSettings s = settings();
    s.setValue(schermoIntero, on);
}

bool soundPreferred() { return choice(suono, true); }

void setSoundPreferred(bool on)
{
    QSettings s = settings();
    s.setValue(suono, on);
}

QString languagePreferred()
{
    const QSettings s = settings();
    return s.status() == QSettings::NoError ? s.value(lingua).toString() : QString();
}

void setLanguagePreferred(const QString &code)
{
    QSettings s = settings();
    s.setValue(lingua, code);
}

bool soundOnAtStart()
{
    return qEnvironmentVariable("LABIRINTI_SOUND") != u"0" && soundPreferred();
}

}  // namespace platform
