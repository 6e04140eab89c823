#include "window/voice/controlvoice.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "window/form/controltable.h"
#include "window/form/mazeform.h"
#include "window/voice/voice.h"

namespace window {

using levels::TextId;

ControlVoice::ControlVoice(MazeForm &form, Voice &voice) : QObject(&form), m_form(form), m_voice(voice)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMillis);
    connect(&m_rest, &QTimer::timeout, this, &ControlVoice::rested);
    const levels::LevelDefinition &level = m_form.level();
    for (const ControlFacts &row : m_form.controls()) {
        QWidget *control = m_form.control(row);
        if (!row.says || !control)
            continue;
        Utterance says, name;
        // A level button says the level it opens, then what it does; its name is the level's.
        if (row.levelButton != LevelButton::None) {
            const levels::TextId caption = row.levelButton == LevelButton::Command3 ? level.destinoCommand3.caption
                                                                                   : level.destinoCommand2.caption;
            says.add(caption);
            name.add(caption);
        }
        says.add(*row.says);
        if (row.saysAgain)
            name.add(*row.saysAgain);
        watch(control, std::move(says), std::move(name));
    }
}

void ControlVoice::watch(QWidget *control, Utterance says, Utterance name)
{
    m_words.insert(control, Words{std::move(says), std::move(name)});
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this, control] { m_words.remove(control); });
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

void ControlVoice::say(QWidget *control, const Utterance &what)
{
    m_voice.echo(what, std::nullopt, {control});
    if (m_voice.isSpeaking()) {
        m_naming = control;
        m_namingSerial = m_voice.serial();
    }
}

void ControlVoice::rested()
{
    const auto words = m_words.find(m_resting.data());
    if (!m_resting || words == m_words.end() || !m_resting->isEnabled())
        return;
    // Its name still being said, or something else: the rest counts from the silence.
    if (m_voice.isSpeaking()) {
        m_rest.start();
        return;
    }
    say(m_resting, words->says);
    m_resting.clear();
}

bool ControlVoice::eventFilter(QObject *watched, QEvent *event)
{
    const auto words = m_words.find(watched);
    if (words == m_words.end())
        return false;
    auto *control = static_cast<QWidget *>(watched);
    // A disabled control does nothing, so it says nothing (AVANZA and RUOTA after the end).
    if ((event->type() == QEvent::Enter || tabbed(event)) && control->isEnabled()) {
        const bool whole = !words->heard || words->name.isEmpty();
        words->heard = true;
        say(control, whole ? words->says : words->name);
        m_resting = whole ? nullptr : control;
        if (m_resting)
            m_rest.start();
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        // A child who presses it knows what it does.
        if (m_resting == control) {
            m_resting.clear();
            m_rest.stop();
        }
    } else if ((event->type() == QEvent::Leave || event->type() == QEvent::FocusOut) && m_resting == control) {
        m_resting.clear();
        m_rest.stop();
    }
    if (event->type() == QEvent::Leave && m_naming == control) {
        m_naming.clear();
        // Pointing elsewhere cuts the name, not what was said since.
        if (m_voice.isSpeaking() && m_voice.serial() == m_namingSerial)
            m_voice.stop();
    }
    return false;
}

}  // namespace window
