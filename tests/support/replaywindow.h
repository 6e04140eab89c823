#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

#include "levels/leveldefinition.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/play/turtle.h"

// A maze window already in its replay phase, as the hand's arrival at the exit leaves it, on a
// copy of a level's data that a test may change before the window is built.
struct ReplayWindow {
    using Markers = std::array<bool, 4>;

    explicit ReplayWindow(int numeroLivello) : level(levels::levelDefinition(numeroLivello)) {}
    ReplayWindow(const levels::LevelDefinition &changed) : level(changed) {}

    levels::LevelDefinition level;
    RecordingDesktop desktop;
    RecordingSound sound;
    std::unique_ptr<window::MazeForm> owner = window::makeMazeWindow(level, desktop, sound);
    window::MazeForm &form = *owner;
    window::Turtle &turtle = *window::MazeWindow::of(form).turtle;

    ReplayWindow &inReplay()
    {
        form.showReplayPhase();
        return *this;
    }
    void showMarkers(Markers visible)
    {
        for (std::size_t k = 0; k < 4; ++k)
            form.img[k]->setVisible(visible[k]);
    }
    Markers markers() const
    {
        Markers visible{};
        for (std::size_t k = 0; k < 4; ++k)
            visible[k] = !form.img[k]->isHidden();
        return visible;
    }
    void putPen(int x, int y)
    {
        form.xPenna = static_cast<std::int16_t>(x);
        form.yPenna = static_cast<std::int16_t>(y);
    }
    bool finished() const { return form.phase() == window::Phase::Finished; }
};
