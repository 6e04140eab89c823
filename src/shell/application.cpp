#include "shell/application.h"

#include <QApplication>

#include "assets/pictures.h"
#include "platform/style.h"

namespace shell {

void setUpApplication(QApplication &application)
{
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("labirinti"));
    // Lets Wayland desktops match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("it.girosfera.labirinti"));
    QApplication::setWindowIcon(assets::programIcon());
    platform::applyStyle(application);
}

}  // namespace shell
