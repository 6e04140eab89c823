#include "app/application.h"

#include <QApplication>
#include <QStandardPaths>

#include "assets/pictures.h"
#include "levels/texts.h"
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

QHash<QString, QString> spokenForms()
{
    QHash<QString, QString> forms;
    for (const levels::Text &t : levels::allTexts())
        if (t.clip && t.spoken)
            forms.insert(QString::fromUtf8(t.clip), QString::fromUtf8(t.spoken));
    return forms;
}

QString voiceFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/voce");
}

QString teachersFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/labirinti");
}

}  // namespace app
