#include "screengame.h"

#include "screens.h"
#include "shell/mazeform.h"

void ScreenGame::reset()
{
    game.reset();
    desktop = RecordingDesktop();
}

shell::MazeForm &ScreenGame::open(const QString &screen, int level, bool fullScreen)
{
    game = std::make_unique<shell::Game>(desktop, sound);
    game->open(level);
    screens::showOn(game->current(), screen, fullScreen);
    return *game->current();
}
