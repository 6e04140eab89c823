#include "window/voice/controlvoice.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "window/form/languageswitch.h"
#include "window/form/mazeform.h"
#include "window/form/soundswitch.h"
#include "window/voice/voice.h"

namespace window {

using levels::TextId;

ControlVoice::ControlVoice(MazeForm &form, Voice &voice) : QObject(&form), m_form(form), m_voice(voice)
{
    const levels::LevelDefinition &level = m_form.level();
    watch(m_form.Command1, {TextId::SaysForward});
    watch(m_form.cmdRuota, {TextId::SaysTurn});
    watch(m_form.optOrario, {TextId::SaysClockwise});
    watch(m_form.optAntiorario, {TextId::SaysCounterClockwise});
    watch(m_form.cmdGomma, {TextId::SaysReset});
    watch(m_form.cmdFine, {TextId::SaysQuit});
    watch(m_form.Command3, {level.destinoCommand3.caption, TextId::SaysLevel});
    watch(m_form.Command2, {level.destinoCommand2.caption, TextId::SaysLevel});
    watch(m_form.cmdNuovo, {TextId::NextMaze});
    watch(m_form.cmdLingua, {TextId::LanguageName});
    watch(m_form.cmdSchermo, {TextId::SaysFullScreen});
    watch(m_form.cmdSuono, {TextId::SaysSound});
    watch(m_form.lblSito, {TextId::SaysSite});
}

void ControlVoice::watch(QWidget *control, Utterance says)
{
    m_says.insert(control, std::move(says));
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this, control] { m_says.remove(control); });
}

bool ControlVoice::tabbed(QEvent *event) const
{
    // Only the child's own Tab speaks: not the focus that comes back with the window (at its
    // opening, after a message), nor the focus Qt moves on when the game disables or hides the
    // focused control (which Qt also calls a Tab).
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    return (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !m_form.isMovingFocus();
}

bool ControlVoice::eventFilter(QObject *watched, QEvent *event)
{
    const auto says = m_says.constFind(watched);
    if (says == m_says.cend())
        return false;
    auto *control = static_cast<QWidget *>(watched);
    // A disabled control does nothing, so it says nothing (AVANZA and RUOTA after the end).
    if ((event->type() == QEvent::Enter || tabbed(event)) && control->isEnabled()) {
        m_voice.say(*says, std::nullopt, {control});
        if (m_voice.isSpeaking()) {
            m_naming = control;
            m_namingSerial = m_voice.serial();
        }
    } else if (event->type() == QEvent::Leave && m_naming == control) {
        m_naming.clear();
        // Pointing elsewhere cuts the name, not what was said since.
        if (m_voice.isSpeaking() && m_voice.serial() == m_namingSerial)
            m_voice.stop();
    }
    return false;
}

}  // namespace window
