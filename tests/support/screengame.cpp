/*
 * Opens a level in a new game on a virtual screen, and ends that game before its desktop's record
 * is cleared.
 */
#include "screengame.h"

#include "screens.h"
#include "window/form/mazeform.h"

void ScreenGame::reset()
{
    game.reset();
    desktop = RecordingDesktop();
}

window::MazeForm &ScreenGame::open(const QString &screen, int level, bool fullScreen)
{
    game = std::make_unique<app::Game>(desktop, sound);
    game->open(level);
    screens::showOn(game->current(), screen, fullScreen);
    return *game->current();
}
