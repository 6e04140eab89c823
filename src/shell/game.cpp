#include "shell/game.h"

#include "levels/leveldefinition.h"

namespace shell {

Game::Game(platform::Desktop &desktop, QObject *parent) : QObject(parent), m_desktop(desktop) {}

Game::~Game()
{
    delete m_current.data();
}

void Game::open(int numeroLivello)
{
    if (MazeForm *old = m_current) {
        old->hide();
        // Its click handler is still running: the window goes once that handler returns.
        old->deleteLater();
        m_current = nullptr;
    }
    auto *form = new MazeForm(levels::levelDefinition(numeroLivello), m_desktop);
    // The close box unloads the window; with no other window the program ends.
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &MazeForm::levelRequested, this, &Game::open);
    m_current = form;
    form->show();
}

}  // namespace shell
