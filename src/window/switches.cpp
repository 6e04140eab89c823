#include "window/switches.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "platform/sound.h"
#include "window/languageswitch.h"
#include "window/mazeform.h"
#include "window/soundswitch.h"

namespace window {

Switches::Switches(MazeForm &form, platform::Sound &sound) : QObject(&form), m_form(form), m_sound(sound)
{
    m_form.cmdSuono->showOn(m_sound.isEnabled());
    connect(m_form.cmdSuono, &SoundSwitch::clicked, this, &Switches::switchSound);
    connect(m_form.cmdSchermo, &QPushButton::clicked, this, &Switches::toggleFullScreen);
    connect(m_form.cmdLingua, &LanguageSwitch::clicked, this, &Switches::showLanguages);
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

void Switches::showLanguages()
{
    if (m_languages)
        return;
    m_languages = new QMenu(&m_form);
    m_languages->setObjectName(QStringLiteral("menuLingua"));
    m_languages->setAttribute(Qt::WA_DeleteOnClose);
    auto *group = new QActionGroup(m_languages);
    for (std::size_t i = 0; i < levels::languageCount; ++i) {
        const auto language = static_cast<levels::Language>(i);
        QAction *action = m_languages->addAction(QString::fromUtf8(levels::shownIn(language, levels::TextId::LanguageName)));
        action->setCheckable(true);
        action->setChecked(language == levels::language());
        action->setActionGroup(group);
        connect(action, &QAction::hovered, this, [this, language] { emit languagePointed(language); });
        // Queued: the list is gone, and its closing said, before the window is built anew.
        connect(action, &QAction::triggered, this, [this, language] { emit languageRequested(language); },
                Qt::QueuedConnection);
    }
    connect(m_languages, &QMenu::aboutToHide, this, &Switches::languageListClosed);
    m_languages->popup(m_form.cmdLingua->mapToGlobal(QPoint(0, m_form.cmdLingua->height())));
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
