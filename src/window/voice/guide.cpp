#include "window/voice/guide.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

#include "window/form/mazeform.h"
#include "window/voice/voice.h"

namespace window {

using levels::TextId;

Guide::Guide(MazeForm &form, Voice &voice) : QObject(&form), m_form(form), m_voice(voice)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMillis);
    connect(&m_idle, &QTimer::timeout, this, &Guide::remind);
    m_prompt.setSingleShot(true);
    m_prompt.setInterval(messagePromptMillis);
    connect(&m_prompt, &QTimer::timeout, this, &Guide::promptOk);
    connect(&m_form, &MazeForm::phaseChanged, this, &Guide::phaseBegan);
    connect(&m_form, &MazeForm::messageOpened, this, [this] {
        m_messageOpen = true;
        m_idle.stop();
        m_prompted = 0;
        if (!m_quiet)
            m_prompt.start();
    });
    connect(&m_form, &MazeForm::messageClosed, this, [this] {
        m_messageOpen = false;
        m_prompt.stop();
        restart();
    });
    qApp->installEventFilter(this);
    restart();
}

Guide::~Guide()
{
    qApp->removeEventFilter(this);
}

TextId Guide::firstStep() const
{
    return levels::animalFacts(m_form.level().immagineAnimale).guideStart;
}

void Guide::sayFirstStep()
{
    const Utterance step{firstStep()};
    m_voice.say(step, step, {m_form.Command1});
}

bool Guide::turnStepDue() const
{
    return m_form.phase() == Phase::Replay && !m_toldTurn;
}

void Guide::sayTurnStep()
{
    m_toldTurn = true;
    const Utterance step{TextId::GuideTurn};
    m_voice.say(step, step, {m_form.Frame1, m_form.cmdRuota});
}

void Guide::setQuiet(bool quiet)
{
    m_quiet = quiet;
    restart();
}

void Guide::phaseBegan(Phase phase)
{
    if (phase == Phase::Tracing)
        m_toldTurn = false;
    m_mustTurn = false;
    m_reminded = 0;
    restart();
}

void Guide::restart()
{
    // The game over, another turtle playing, a message open, the reminders said: nothing waits.
    if (m_quiet || m_messageOpen || m_form.phase() == Phase::Finished || m_reminded >= remindersInARow) {
        m_idle.stop();
        return;
    }
    m_idle.start();
}

bool Guide::isMessageOk(QObject *watched) const
{
    // The OK of the message box that this window opened (the box is a window of the form's own).
    auto *button = qobject_cast<QAbstractButton *>(watched);
    auto *box = button ? qobject_cast<QMessageBox *>(button->window()) : nullptr;
    return box && box->parentWidget() && box->parentWidget()->window() == m_form.window();
}

bool Guide::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && m_messageOpen && !m_quiet && isMessageOk(watched)) {
        // The box may open under the pointer: its message is read first, uncut.
        if (!m_voice.isSpeaking())
            m_voice.say(Utterance{TextId::GuidePressOk});
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    // A key reaches the focused control as a ShortcutOverride before the keymap or a shortcut
    // takes it, and the game's keys never come here as a KeyPress.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    // The child's own input in this window only.
    if (watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w == &m_form || m_form.isAncestorOf(w)) {
            m_reminded = 0;
            restart();
        }
    }
    return false;
}

void Guide::promptOk()
{
    if (!m_messageOpen || m_quiet)
        return;
    // The message is still being read: the pause starts after it.
    if (m_voice.isSpeaking()) {
        m_prompt.start();
        return;
    }
    m_voice.say(Utterance{TextId::GuidePressOk});
    if (++m_prompted < remindersInARow)
        m_prompt.start();
}

void Guide::remind()
{
    if (m_voice.isSpeaking()) {
        restart();
        return;
    }
    ++m_reminded;
    TextId reminder = TextId::GuideTrace;
    QList<QWidget *> where;
    if (m_form.phase() == Phase::Replay) {
        reminder = m_mustTurn ? TextId::GuideRemindTurn : TextId::GuideRemindForward;
        where = {m_mustTurn ? m_form.cmdRuota : m_form.Command1};
    }
    m_voice.say(Utterance{reminder}, std::nullopt, where);
    restart();
}

}  // namespace window
