#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <map>

#include "levels/texts.h"

class QKeyEvent;

namespace platform {
class Sound;
}

namespace window {

class MazeForm;

class Tracing;

// The language, full-screen and sound switches of the top-right strip, and the window's one
// keymap: F11 toggles full screen, Esc leaves it, M switches the sound, W asks where the
// hand or the turtle is, each acting once when held
// down. While tracing, the arrows carry the hand (held down, they repeat) and Space or Enter lets it
// go; in the replay, Up is AVANZA, Left and Right choose a direction and press RUOTA, once a press
// however long it is held; after the end the arrows do nothing. These keys
// work whatever control has the focus, but Space on a focused button presses that button. The
// globe opens the list of the languages, each named in itself. Each switch follows its own toggled
// state however it changed (a click, a key, an assistive tool's Toggle), and shows the mode the
// window is in.
class Switches : public QObject {
    Q_OBJECT
public:
    Switches(MazeForm &form, platform::Sound &sound, Tracing &tracing);

    void switchSound();
    // Opens the list of languages below the globe.
    void showLanguages();
    // The list while it is open, else null.
    QMenu *languageList() const { return m_languages; }

signals:
    // F11 or the full-screen switch (toggle), Esc (leave): the shell changes the mode.
    void fullScreenRequested(bool on);
    // The sound was switched, by its button, the key M or an assistive tool.
    void soundSwitched(bool on);
    // A language of the list is pointed at: the shell says its name in its voice.
    void languagePointed(levels::Language language);
    // The list closed, a language chosen or not: the voice goes back to the game's language.
    void languageListClosed();
    // A language was chosen in the list (the one in use too).
    void languageRequested(levels::Language language);
    // W: where the hand or the turtle is.
    void placeAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addKey(Qt::Key key, void (Switches::*action)());
    void soundToggled(bool on);
    void screenToggled(bool on);
    void toggleFullScreen();
    void leaveFullScreen();
    bool gameKey(QObject *receiver, const QKeyEvent &key);  // true: the key was the game's
    bool tracingKey(QObject *receiver, const QKeyEvent &key);
    bool replayKey(const QKeyEvent &key);
    // A press the keyboard made by itself while the key stayed down.
    bool isRepeat(const QKeyEvent &key) const;
    // The full-screen switch's state and name: the mode the window is in now.
    void showScreenMode();

    MazeForm &m_form;
    platform::Sound &m_sound;
    Tracing &m_tracing;
    QPointer<QMenu> m_languages;
    std::map<int, quint64> m_released;  // each key's last release, by its timestamp
};

}  // namespace window
