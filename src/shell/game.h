#pragma once

#include <QObject>
#include <QPointer>

#include "shell/mazeform.h"

namespace platform {
class Desktop;
}

namespace shell {

// The running game: exactly one maze window at a time. A level button hides and unloads the
// window it was pressed in and shows the other maze, built afresh.
class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(platform::Desktop &desktop, QObject *parent = nullptr);
    ~Game() override;

    // Builds the maze window of this level, shows it, and unloads the one shown before.
    void open(int numeroLivello);

    MazeForm *current() const { return m_current; }

private:
    platform::Desktop &m_desktop;
    QPointer<MazeForm> m_current;
};

}  // namespace shell
