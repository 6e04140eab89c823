#pragma once

#include <QString>
#include <cstddef>
#include <memory>

#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "app/game.h"

namespace window {
class MazeForm;
}

// The full-screen tests' fixture: a game with a recording desktop and sound, its maze shown on
// one of the virtual screens (screens.h).
class ScreenGame {
protected:
    // Ends the game of the last test and forgets what its desktop was asked.
    void reset();
    // A game showing this level on the named screen, full screen or not.
    window::MazeForm &open(const QString &screen, int level, bool fullScreen);

    // How near a traced route passes the walls, and every how many of its points the pointer moves.
    static constexpr int wallMargin = 3;
    static constexpr std::size_t stride = 4;
    static inline const QString board = QStringLiteral("board");  // 1920 x 1080

    RecordingDesktop desktop;
    RecordingSound sound;
    std::unique_ptr<app::Game> game;
};
