#include "app/application.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>

#include "assets/pictures.h"
#include "levels/texts.h"
#include "platform/preferences.h"
#include "platform/sound.h"
#include "platform/style.h"

namespace app {

void setUpApplication(QApplication &application)
{
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("labirinti"));
    // Lets Wayland desktops match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("it.girosfera.labirinti"));
    QApplication::setWindowIcon(assets::programIcon());
    platform::applyStyle(application);
}

QHash<QString, QString> spokenForms(levels::Language language)
{
    QHash<QString, QString> forms;
    // A text lacking either a clip or a spoken form gets no entry. If two texts share a clip name,
    // the later one in the table wins, since insert() replaces.
    for (const levels::Text &t : levels::allTexts())
        if (t.clip && t.spoken)
            forms.insert(QString::fromUtf8(t.clip), QString::fromUtf8(levels::spokenIn(language, t.id)));
    return forms;
}

QString voiceFolder(levels::Language language)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a data location the result stays empty; appending would give "/voce", a folder at
    // the root.
    if (data.isEmpty())
        return {};
    const QString folder = data + QStringLiteral("/voce");
    return language == levels::Language::Italian ? folder : folder + u'/' + QString::fromLatin1(levels::info(language).code);
}

QString voiceName(levels::Language language)
{
    return QString::fromLatin1(levels::info(language).voice);
}

levels::Language startingLanguage(std::optional<levels::Language> asked)
{
    if (asked)
        return *asked;
    const QString kept = platform::languagePreferred();
    if (const auto language = levels::languageOfCode(kept.toStdString()))
        return *language;
    if (!kept.isEmpty())
        std::fprintf(stderr, "labirinti: the settings' lingua=%s is none of the game's languages (%s): it starts in Italian.\n",
                     kept.toLocal8Bit().constData(), levels::languageCodes().c_str());
    return levels::Language::Italian;
}

void speakIn(platform::Sound &sound, levels::Language language)
{
    sound.setLanguage(voiceName(language), spokenForms(language), voiceFolder(language));
}

void showIn(levels::Language language)
{
    levels::setLanguage(language);
    // The styles draw the captions of buttons and options, and the painted page its lines, in the
    // application's direction, whatever a widget's own: left to right, an Arabic caption's "!"
    // stood at its right, before the word.
    QGuiApplication::setLayoutDirection(levels::info(language).rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

QString teachersFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/labirinti");
}

}  // namespace app
