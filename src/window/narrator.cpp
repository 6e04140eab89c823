#include "window/narrator.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "platform/sound.h"
#include "window/mazeform.h"
#include "window/tracing.h"
#include "window/turtle.h"

namespace window {

Narrator::Narrator(MazeForm &form, platform::Sound &sound) : QObject(&form), m_form(form), m_sound(sound)
{
    connect(&m_form, &MazeForm::phaseChanged, this, &Narrator::phaseBegan);
    connect(&m_form, &MazeForm::messageOpened, this, &Narrator::messageOpened);
    connect(&m_form, &MazeForm::messageClosed, this, &Narrator::messageClosed);
    // The controls it listens to, and the first input, which may reach any control (the keys even
    // before the keymap takes them).
    qApp->installEventFilter(this);
}

void Narrator::follow(const Tracing &tracing, const Turtle &turtle)
{
    const auto effect = [this](platform::Effect e) { return [this, e] { m_sound.play(e); }; };
    connect(&tracing, &Tracing::bumped, this, effect(platform::Effect::Buzz));
    connect(&tracing, &Tracing::leftBoard, this, effect(platform::Effect::Whoop));
    connect(&turtle, &Turtle::stepping, this, effect(platform::Effect::Tick));
    connect(&turtle, &Turtle::wallMet, this, effect(platform::Effect::Bounce));
    connect(&turtle, &Turtle::turned, this, effect(platform::Effect::Click));
}

void Narrator::speak(levels::TextId id)
{
    const char *clip = levels::clip(id);
    if (!clip)
        return;
    if (id == levels::TextId::PraiseAnyMaze) {
        // The maze's own target between the words before it and after it.
        m_sound.speak({QString::fromUtf8(clip), QString::number(m_form.level().rotazioniObiettivo),
                       QString::fromUtf8(levels::clip(levels::TextId::PraiseAnyMazeEnd))});
        return;
    }
    m_sound.speak({QString::fromUtf8(clip)});
}

void Narrator::speakCounter()
{
    m_sound.speak({QString::fromUtf8(levels::clip(levels::TextId::CounterCaption)), QString::number(m_form.turns())});
}

void Narrator::phaseBegan(Phase phase)
{
    switch (phase) {
    case Phase::Tracing:
        break;
    case Phase::Replay:
        m_sound.play(platform::Effect::Chime);
        break;
    case Phase::Finished:
        m_sound.play(m_form.title() == levels::TextId::ResultPraised ? platform::Effect::Fanfare
                                                                     : platform::Effect::Tune);
        break;
    }
    speak(m_form.title());
}

void Narrator::messageOpened(levels::TextId message)
{
    // The text is heard while its box is open, and no longer.
    speak(message);
}

void Narrator::messageClosed()
{
    m_sound.stopSpeaking();
}

bool Narrator::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_input)
        firstInput(watched, event->type());
    if (watched == &m_form) {
        // The instructions are heard once the window's first frame is out.
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, &Narrator::greet);
        }
    } else if (watched == m_form.Command3 || watched == m_form.Command2 || watched == m_form.cmdNuovo ||
               watched == m_form.lblTitolo ||
               watched == m_form.lblConta || watched == m_form.lblNumero) {
        pointed(watched, event);
    }
    return QObject::eventFilter(watched, event);
}

void Narrator::firstInput(QObject *receiver, QEvent::Type type)
{
    // A key reaches the focused control first as a ShortcutOverride, before any shortcut or the
    // keymap acts on it; a key held as the window opened comes as a release alone.
    const bool key = type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease;
    const bool pointer = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                         type == QEvent::TouchBegin;
    if (!(key || pointer) || !receiver->isWidgetType() || static_cast<QWidget *>(receiver)->window() != m_form.window())
        return;
    m_input = true;
    if (!key || m_keysTold)
        return;
    m_keysDue = true;
    // Before the greeting it tells them; after it, the instructions come again, then the keys.
    if (m_greeted)
        greet();
}

void Narrator::greet()
{
    m_greeted = true;
    if (!m_keysDue) {
        speak(m_form.title());
        return;
    }
    m_keysDue = false;
    m_keysTold = true;
    QStringList clips;
    for (levels::TextId id : {m_form.title(), levels::TextId::KeysHint})
        if (const char *clip = levels::clip(id))
            clips << QString::fromUtf8(clip);
    m_sound.speak(clips);
    emit keysTold();
}

void Narrator::pointed(QObject *control, QEvent *event)
{
    const QEvent::Type type = event->type();
    const levels::LevelDefinition &level = m_form.level();
    if (control == m_form.Command3 || control == m_form.Command2 || control == m_form.cmdNuovo) {
        // Only the child's own Tab speaks: not the focus that comes back with the window (at its
        // opening, after a message), nor the focus Qt moves on when the game disables or hides
        // the focused button (which Qt also calls a Tab).
        const auto reason = type == QEvent::FocusIn ? static_cast<QFocusEvent *>(event)->reason() : Qt::OtherFocusReason;
        const bool tabbed = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !m_form.isMovingFocus();
        if (type == QEvent::Enter || tabbed)
            speak(control == m_form.Command3   ? level.destinoCommand3.caption
                  : control == m_form.Command2 ? level.destinoCommand2.caption
                                               : levels::TextId::NextMaze);
        return;
    }
    if (type != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return;
    if (control == m_form.lblTitolo)
        speak(m_form.title());
    else if (control == m_form.lblConta || control == m_form.lblNumero)
        speakCounter();
}

}  // namespace window
