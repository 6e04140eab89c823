#include <QApplication>

#include "assets/pictures.h"
#include "platform/desktop.h"
#include "platform/style.h"
#include "shell/game.h"
#include "shell/settings.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("labirinti"));
    // Lets Wayland desktops match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("it.girosfera.Labirinti"));
    QApplication::setWindowIcon(assets::programIcon());
    platform::applyStyle(app);

    platform::QtDesktop desktop(QString::fromUtf8(shell::applicationTitle));
    shell::Game game(desktop);
    game.open(1);
    return QApplication::exec();
}
