#include "platform/preferences.h"

#include <QStandardPaths>
#include <QString>

#include "platform/settingsfile.h"

namespace platform {
namespace {

const QString schermoIntero = QStringLiteral("schermoIntero");
const QString suono = QStringLiteral("suono");
const QString lingua = QStringLiteral("lingua");
const QString voceIntera = QStringLiteral("voceIntera");

// ~/.config/girosfera/labirinti.ini, where earlier versions kept the same keys. Without a home
// there is no such folder: Qt would name one under /, which is no user's.
QString settingsPath()
{
    if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/girosfera/labirinti.ini");
}

// One for the whole run: it keeps the choices that could not be saved.
SettingsFile &settings()
{
    static SettingsFile file(settingsPath());
    return file;
}

bool choice(const QString &key, bool otherwise)
{
    const std::optional<QString> value = settings().value(key);
    return value ? readChoice(*value).value_or(otherwise) : otherwise;
}

void setChoice(const QString &key, bool on)
{
    settings().setValue(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace

bool fullScreenPreferred() { return choice(schermoIntero, false); }

void setFullScreenPreferred(bool on) { setChoice(schermoIntero, on); }

bool soundPreferred() { return choice(suono, true); }

void setSoundPreferred(bool on) { setChoice(suono, on); }

QString languagePreferred() { return settings().value(lingua).value_or(QString()); }

void setLanguagePreferred(const QString &code) { settings().setValue(lingua, code); }

bool fullVoicePreferred() { return choice(voceIntera, false); }

void setFullVoicePreferred(bool on) { setChoice(voceIntera, on); }

bool soundOnAtStart()
{
    return qEnvironmentVariable("LABIRINTI_SOUND") != u"0" && soundPreferred();
}

}  // namespace platform
