#include <QApplication>

#include "platform/desktop.h"
#include "shell/application.h"
#include "shell/game.h"
#include "shell/settings.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::setUpApplication(app);

    platform::QtDesktop desktop(QString::fromUtf8(shell::applicationTitle));
    shell::Game game(desktop);
    game.open(1);
    return QApplication::exec();
}
