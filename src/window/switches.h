#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

#include "levels/texts.h"

namespace platform {
class Sound;
}

namespace window {

class MazeForm;

// The language, full-screen and sound switches of the top-right strip, and the window's one
// keymap: F11 toggles full screen, Esc leaves it, M switches the sound. A key held down acts once.
// The globe opens the list of the languages, each named in itself.
class Switches : public QObject {
    Q_OBJECT
public:
    Switches(MazeForm &form, platform::Sound &sound);

    void switchSound();
    // Opens the list of languages below the globe.
    void showLanguages();
    // The list while it is open, else null.
    QMenu *languageList() const { return m_languages; }

signals:
    // F11 or the full-screen button (toggle), Esc (leave): the shell changes the mode.
    void fullScreenRequested(bool on);
    // The sound was switched, by its button or the key M.
    void soundSwitched(bool on);
    // A language of the list is pointed at: the shell says its name in its voice.
    void languagePointed(levels::Language language);
    // The list closed, a language chosen or not: the voice goes back to the game's language.
    void languageListClosed();
    // A language was chosen in the list (the one in use too).
    void languageRequested(levels::Language language);

private:
    void addKey(Qt::Key key, void (Switches::*action)());
    void toggleFullScreen();
    void leaveFullScreen();

    MazeForm &m_form;
    platform::Sound &m_sound;
    QPointer<QMenu> m_languages;
};

}  // namespace window
