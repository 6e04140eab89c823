// The game's own start, as main.cpp does it, until the first maze's first frame.

#include "assets/pictures.h"
#include "firstframe.h"
#include "platform/desktop.h"
#include "platform/style.h"
#include "shell/game.h"
#include "shell/settings.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("labirinti"));
    QApplication::setWindowIcon(assets::programIcon());
    platform::applyStyle(app);

    platform::QtDesktop desktop(QString::fromUtf8(shell::applicationTitle));
    shell::Game game(desktop);
    game.open(1);
    bench::FirstFrame frame(game.current());
    return QApplication::exec();
}
