// The game's own start, as main.cpp does it, until the first maze's first frame.

#include "firstframe.h"
#include "platform/desktop.h"
#include "platform/preferences.h"
#include "shell/application.h"
#include "shell/game.h"
#include "shell/settings.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::setUpApplication(app);

    platform::QtDesktop desktop(QString::fromUtf8(shell::applicationTitle));
    shell::Game game(desktop);
    // The program reads the child's last choice before its first window: read here too, so that
    // its cost is measured, then set aside, so that the window is measured whatever it says.
    (void)platform::fullScreenPreferred();
    game.open(1);
    bench::FirstFrame frame(game.current());
    return QApplication::exec();
}
