#include "window/switches.h"

#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "platform/sound.h"
#include "window/mazeform.h"
#include "window/soundswitch.h"
#include "window/text.h"

namespace window {

Switches::Switches(MazeForm &form, platform::Sound &sound) : QObject(&form), m_form(form), m_sound(sound)
{
    m_form.cmdSuono->showOn(m_sound.isEnabled());
    connect(m_form.cmdSuono, &SoundSwitch::toggled, this, &Switches::soundToggled);
    m_form.cmdSchermo->setCheckable(true);
    showScreenMode();
    connect(m_form.cmdSchermo, &QPushButton::toggled, this, &Switches::screenToggled);
    // Full screen takes the window into its host and gives it back: the parent says the mode.
    m_form.installEventFilter(this);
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
    m_form.cmdSuono->toggle();
}

void Switches::soundToggled(bool on)
{
    m_form.cmdSuono->showOn(on);
    if (on == m_sound.isEnabled())
        return;
    m_sound.setEnabled(on);
    emit soundSwitched(on);
}

void Switches::screenToggled(bool on)
{
    if (on == !m_form.isWindow())
        return;
    emit fullScreenRequested(on);
    // Whatever the shell did, the switch shows the mode the window is in.
    showScreenMode();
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

void Switches::showScreenMode()
{
    const bool full = !m_form.isWindow();
    m_form.cmdSchermo->setChecked(full);
    m_form.cmdSchermo->setAccessibleName(text(full ? levels::TextId::FullScreenOnName : levels::TextId::FullScreenName));
}

bool Switches::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_form && event->type() == QEvent::ParentChange)
        showScreenMode();
    return QObject::eventFilter(watched, event);
}

}  // namespace window
