#include "window/play/switches.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "platform/sound.h"
#include "window/form/languageswitch.h"
#include "window/form/mazeform.h"
#include "window/form/soundswitch.h"
#include "window/form/text.h"
#include "window/play/tracing.h"

namespace window {

Switches::Switches(MazeForm &form, platform::Sound &sound, Tracing &tracing)
    : QObject(&form), m_form(form), m_sound(sound), m_tracing(tracing)
{
    // Keys go to whichever control has the focus, and a focused option takes the arrows itself:
    // the keymap sees them first.
    qApp->installEventFilter(this);
    m_form.cmdSound->showOn(m_sound.isEnabled());
    connect(m_form.cmdSound, &SoundSwitch::toggled, this, &Switches::soundToggled);
    m_form.cmdFullScreen->setCheckable(true);
    showScreenMode();
    connect(m_form.cmdFullScreen, &QPushButton::toggled, this, &Switches::screenToggled);
    connect(m_form.cmdLanguage, &LanguageSwitch::clicked, this, &Switches::showLanguages);
    addKey(Qt::Key_F11, &Switches::toggleFullScreen);
    addKey(Qt::Key_Escape, &Switches::leaveFullScreen);
    addKey(Qt::Key_M, &Switches::switchSound);
    addKey(Qt::Key_W, &Switches::placeAsked);
}

void Switches::addKey(Qt::Key key, void (Switches::*action)())
{
    auto *shortcut = new QShortcut(QKeySequence(key), &m_form);
    shortcut->setAutoRepeat(false);  // held down, it acts once
    connect(shortcut, &QShortcut::activated, this, action);
}

void Switches::switchSound()
{
    m_form.cmdSound->toggle();
}

void Switches::soundToggled(bool on)
{
    m_form.cmdSound->showOn(on);
    if (on == m_sound.isEnabled())
        return;
    m_sound.setEnabled(on);
    emit soundSwitched(on);
}

void Switches::showLanguages()
{
    if (m_languages)
        return;
    m_languages = new QMenu(&m_form);
    m_languages->setObjectName(QStringLiteral("menuLanguages"));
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
    m_languages->popup(m_form.cmdLanguage->mapToGlobal(QPoint(0, m_form.cmdLanguage->height())));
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

bool Switches::eventFilter(QObject *watched, QEvent *event)
{
    // Full screen takes the window into its host and gives it back: the parent says the mode.
    if (watched == &m_form && event->type() == QEvent::ParentChange)
        showScreenMode();
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    // This window's keys only: not another window's, nor those of a message box it opened.
    if (static_cast<QWidget *>(watched)->window() != m_form.window())
        return false;
    // A field being typed in (a name on the teacher's page) keeps every key, the arrows too, and
    // those it passes up to its parents as well.
    if (const QWidget *focus = QApplication::focusWidget(); focus && focus->testAttribute(Qt::WA_InputMethodEnabled))
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (!press) {
        m_released[key.key()] = key.timestamp();
        return false;
    }
    return gameKey(watched, key);
}

bool Switches::gameKey(QObject *receiver, const QKeyEvent &key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (m_form.phase()) {
    case Phase::Tracing:
        return tracingKey(receiver, key);
    case Phase::Replay:
        return replayKey(key);
    case Phase::Finished:
        // The turtle is home: the arrows move nothing, not even the focused option.
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: return true;
        default: return false;
        }
    }
    return false;
}

bool Switches::isRepeat(const QKeyEvent &key) const
{
    if (key.isAutoRepeat())
        return true;
    // A keyboard's repeat is a release and a press at the same instant; Qt does not always see
    // the pair on X. Two presses of a child are never that close; nought is no time at all.
    const auto released = m_released.find(key.key());
    return key.timestamp() != 0 && released != m_released.end() && released->second == key.timestamp();
}

bool Switches::tracingKey(QObject *receiver, const QKeyEvent &key)
{
    // A drag by the pointer belongs to the pointer.
    const platform::AutoDrag &drag = m_form.drag();
    if (drag.isActive() && !drag.isLedByKeys())
        return false;
    switch (key.key()) {
    case Qt::Key_Up: m_tracing.stepHand({0, -1}); return true;
    case Qt::Key_Down: m_tracing.stepHand({0, 1}); return true;
    case Qt::Key_Left: m_tracing.stepHand({-1, 0}); return true;
    case Qt::Key_Right: m_tracing.stepHand({1, 0}); return true;
    case Qt::Key_Space:
        if (qobject_cast<QAbstractButton *>(receiver))
            return false;  // a focused button keeps its Space
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!drag.isLedByKeys())
            return false;
        m_tracing.letGoHand();
        return true;
    default:
        return false;
    }
}

bool Switches::replayKey(const QKeyEvent &key)
{
    QRadioButton *direction = nullptr;
    switch (key.key()) {
    case Qt::Key_Up: break;
    case Qt::Key_Left: direction = m_form.optAntiorario; break;
    case Qt::Key_Right: direction = m_form.optOrario; break;
    default: return false;
    }
    // Each press stands for clicks, and a held mouse button clicks once: a held key acts once. A
    // key held down across the exit keeps repeating: it is the tracing's, and does nothing here.
    if (isRepeat(key))
        return true;
    if (!direction) {
        m_form.Command1->click();
    } else {
        direction->click();
        m_form.cmdRuota->click();
    }
    return true;
}

void Switches::showScreenMode()
{
    const bool full = !m_form.isWindow();
    m_form.cmdFullScreen->setChecked(full);
    m_form.cmdFullScreen->setAccessibleName(text(full ? levels::TextId::FullScreenOnName : levels::TextId::FullScreenName));
}

}  // namespace window
