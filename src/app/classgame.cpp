#include "app/classgame.h"

#include "app/game.h"
#include "window/class/classdesktop.h"
#include "window/class/classmode.h"

namespace app {

void joinClass(Game &game, window::ClassMode &mode, window::ClassDesktop &desktop)
{
    QObject::connect(&mode, &window::ClassMode::mazeRequested, &game,
                     [&game](int number, const QString &file, levels::Language language) {
                         // The child's language for this turn only: not remembered for the next run.
                         game.setLanguage(language);
                         if (file.isEmpty() || !game.openFile(file))
                             game.open(number ? number : 1);
                     });
    QObject::connect(&game, &Game::mazeShown, &mode, [&mode](window::MazeForm *form) { mode.follow(*form); });
    QObject::connect(&mode, &window::ClassMode::ended, &game, [&game, &mode] {
        game.setLanguage(mode.classLanguage());
        game.open(1);
    });
    desktop.setTurnEnd([&mode] { return mode.endTurn(); });
    // The teacher reaches the class page through the grown-ups' corner only.
    game.setClassMode(&mode);
}

}  // namespace app
