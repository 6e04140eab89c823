#pragma once

#include <QObject>

class QKeyEvent;

namespace platform {
class Sound;
}

namespace window {

class MazeForm;

class Tracing;

// The full-screen and sound switches of the top-right strip, and the window's one keymap: F11
// toggles full screen, Esc leaves it, M switches the sound, each acting once when held down.
// While tracing, the arrows carry the hand (held down, they repeat) and Space or Enter lets it go;
// in the replay, Up is AVANZA, Left and Right choose a direction and press RUOTA. These keys work
// whatever control has the focus, but Space on a focused button presses that button.
class Switches : public QObject {
    Q_OBJECT
public:
    Switches(MazeForm &form, platform::Sound &sound, Tracing &tracing);

    void switchSound();

signals:
    // F11 or the full-screen button (toggle), Esc (leave): the shell changes the mode.
    void fullScreenRequested(bool on);
    // The sound was switched, by its button or the key M.
    void soundSwitched(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addKey(Qt::Key key, void (Switches::*action)());
    void toggleFullScreen();
    void leaveFullScreen();
    bool gameKey(QObject *receiver, const QKeyEvent &key);  // true: the key was the game's
    bool tracingKey(QObject *receiver, const QKeyEvent &key);
    bool replayKey(const QKeyEvent &key);

    MazeForm &m_form;
    platform::Sound &m_sound;
    Tracing &m_tracing;
};

}  // namespace window
