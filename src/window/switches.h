#pragma once

#include <QObject>

namespace platform {
class Sound;
}

namespace window {

class MazeForm;

// The full-screen and sound switches of the top-right strip, and the window's one keymap: F11
// toggles full screen, Esc leaves it, M switches the sound. A key held down acts once.
class Switches : public QObject {
    Q_OBJECT
public:
    Switches(MazeForm &form, platform::Sound &sound);

    void switchSound();

signals:
    // F11 or the full-screen button (toggle), Esc (leave): the shell changes the mode.
    void fullScreenRequested(bool on);
    // The sound was switched, by its button or the key M.
    void soundSwitched(bool on);

private:
    void addKey(Qt::Key key, void (Switches::*action)());
    void toggleFullScreen();
    void leaveFullScreen();

    MazeForm &m_form;
    platform::Sound &m_sound;
};

}  // namespace window
