#pragma once

#include <QObject>

namespace platform {
class Sound;
}

namespace window {

class MazeForm;

// The full-screen and sound switches of the top-right strip, and the window's one keymap: F11
// toggles full screen, Esc leaves it, M switches the sound. A key held down acts once. Each switch
// follows its own toggled state however it changed (a click, a key, an assistive tool's Toggle),
// and shows the mode the window is in.
class Switches : public QObject {
    Q_OBJECT
public:
    Switches(MazeForm &form, platform::Sound &sound);

    void switchSound();

signals:
    // F11 or the full-screen switch (toggle), Esc (leave): the shell changes the mode.
    void fullScreenRequested(bool on);
    // The sound was switched, by its button, the key M or an assistive tool.
    void soundSwitched(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addKey(Qt::Key key, void (Switches::*action)());
    void soundToggled(bool on);
    void screenToggled(bool on);
    void toggleFullScreen();
    void leaveFullScreen();
    // The full-screen switch's state and name: the mode the window is in now.
    void showScreenMode();

    MazeForm &m_form;
    platform::Sound &m_sound;
};

}  // namespace window
