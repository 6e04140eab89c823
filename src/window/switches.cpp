#include "window/switches.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "platform/sound.h"
#include "window/mazeform.h"
#include "window/soundswitch.h"

namespace window {

Switches::Switches(MazeForm &form, platform::Sound &sound) : QObject(&form), m_form(form), m_sound(sound)
{
    m_form.cmdSuono->showOn(m_sound.isEnabled());
    connect(m_form.cmdSuono, &SoundSwitch::clicked, this, &Switches::switchSound);
    connect(m_form.cmdSchermo, &QPushButton::clicked, this, &Switches::toggleFullScreen);
    addKey(Qt::Key_F11, &Switches::toggleFullScreen);
    addKey(Qt::Key_Escape, &Switches::leaveFullScreen);
    addKey(Qt::Key_M, &Switches::switchSound);
}

void Switches::addKey(Qt::Key key, void (Switches::*action)())
{
    auto *shortcut = new QShortcut(QKeySequence(key), &m_form);
    shortcut->setAutoRepeat(false);  // held down, it acts once
    connect(shortcut, &QShortcut::activated, this, action);
}

void Switches::switchSound()
{
    const bool on = !m_sound.isEnabled();
    m_sound.setEnabled(on);
    m_form.cmdSuono->showOn(on);
    emit soundSwitched(on);
}

void Switches::toggleFullScreen()
{
    emit fullScreenRequested(m_form.isWindow());
}

void Switches::leaveFullScreen()
{
    // Esc only ever leaves full screen; in the window it does nothing.
    if (!m_form.isWindow())
        emit fullScreenRequested(false);
}

}  // namespace window
