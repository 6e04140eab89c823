#include "window/narrator.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "window/end/ending.h"
#include "window/voice/guide.h"
#include "window/form/mazeform.h"
#include "window/play/tracing.h"
#include "window/play/turtle.h"
#include "window/voice/voice.h"

namespace window {

using levels::TextId;

Narrator::Narrator(MazeForm &form, Voice &voice, Guide &guide)
    : QObject(&form), m_form(form), m_voice(voice), m_guide(guide)
{
    connect(&m_form, &MazeForm::phaseChanged, this, &Narrator::phaseBegan);
    connect(&m_form, &MazeForm::messageOpened, this, &Narrator::messageOpened);
    connect(&m_form, &MazeForm::messageClosed, this, &Narrator::messageClosed);
    // The controls it listens to, and the first input, which may reach any control (the keys even
    // before the keymap takes them).
    qApp->installEventFilter(this);
}

void Narrator::follow(const Tracing &tracing, const Turtle &turtle, const Ending &ending)
{
    const auto effect = [this](platform::Effect e) { return [this, e] { m_voice.play(e); }; };
    connect(&tracing, &Tracing::bumped, this, effect(platform::Effect::Buzz));
    connect(&tracing, &Tracing::leftBoard, this, effect(platform::Effect::Whoop));
    connect(&tracing, &Tracing::patienceExhausted, this, [this] { speak(TextId::PatienceTired); });
    connect(&turtle, &Turtle::stepping, this, effect(platform::Effect::Tick));
    connect(&turtle, &Turtle::wallMet, this, effect(platform::Effect::Bounce));
    connect(&turtle, &Turtle::turned, this, effect(platform::Effect::Click));
    connect(&turtle, &Turtle::wallMet, this, [this] { m_guide.turtleMetWall(); });
    connect(&turtle, &Turtle::turned, this, [this] { m_guide.turtleTurned(); });
    connect(&ending, &Ending::programClicked, this, &Narrator::readProgram);
    connect(&ending, &Ending::bestPlaying, this, [this](bool playing) {
        m_quiet = playing;
        m_guide.setQuiet(playing);
    });
}

void Narrator::speak(TextId id)
{
    if (id == TextId::PraiseAnyMaze) {
        // The maze's own target between the words before it and after it.
        m_voice.echo(Utterance{id}.add(TextId::PraiseAnyMazeEnd, m_form.level().rotazioniObiettivo));
        return;
    }
    m_voice.echo(Utterance{id});
}

void Narrator::speakCounter()
{
    m_voice.say(Utterance{TextId::CounterCaption}.add(m_form.turns()));
}

void Narrator::readProgram(const std::vector<rules::Move> &moves)
{
    // "tre passi, gira a destra, un passo, ...": runs of steps by their number.
    Utterance program;
    for (std::size_t i = 0; i < moves.size();) {
        if (moves[i] != rules::Move::Forward) {
            program.add(moves[i] == rules::Move::Clockwise ? TextId::ProgramClockwise : TextId::ProgramCounterClockwise);
            ++i;
            continue;
        }
        std::size_t run = 0;
        for (; i < moves.size() && moves[i] == rules::Move::Forward; ++i)
            ++run;
        if (run == 1)
            program.add(TextId::ProgramOneStep);
        else
            program.add(TextId::ProgramSteps, static_cast<int>(run));
    }
    m_voice.say(program);
}

void Narrator::sayPhaseText()
{
    // The instructions come back in their short form when something cuts them off.
    if (m_plan)
        m_voice.echo(Utterance{m_form.title()});
    else
        m_voice.echo(Utterance{m_form.title()}, Utterance{TextId::GuideTrace});
}

void Narrator::sayEnd()
{
    const int turns = m_form.turns();
    const int fewest = m_form.level().rotazioniObiettivo;
    Utterance end;
    if (m_form.title() == TextId::ResultPraised) {
        m_voice.play(platform::Effect::Fanfare);
        end.add(TextId::EndPraisedBefore).add(TextId::EndPraisedAfter, turns);
    } else {
        m_voice.play(platform::Effect::Tune);
        // Fewer turns than the fewest only come from bouncing off walls: the fewest are without.
        const TextId can = turns < fewest ? TextId::EndBumpedCan : TextId::EndFewerCan;
        end.add(TextId::EndFewerUsed).add(can, turns).add(fewest).add(TextId::EndFewerWatch);
    }
    m_voice.echo(end, end);
}

void Narrator::phaseBegan(Phase phase)
{
    if (m_quiet)
        return;
    switch (phase) {
    case Phase::Tracing:
        sayPhaseText();
        break;
    case Phase::Replay:
        m_voice.play(platform::Effect::Chime);
        // A screen reader reads the new instructions, which say the same: the guide's reminder
        // comes after a while without input.
        if (!m_voice.isAside())
            m_guide.sayFirstStep();
        break;
    case Phase::Finished:
        sayEnd();
        break;
    }
}

void Narrator::messageOpened(TextId message)
{
    // The text is heard while its box is open, and no longer.
    speak(message);
}

void Narrator::messageClosed(TextId)
{
    // The first wall of the replay is where turning is explained; otherwise the speech the
    // message cut comes back.
    if (!m_quiet && m_guide.turnStepDue()) {
        m_voice.stop(false);
        m_guide.sayTurnStep();
        return;
    }
    m_voice.stop();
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
        return false;
    }
    if (watched != m_form.lblTitolo && watched != m_form.lblConta && watched != m_form.lblNumero)
        return false;
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    if (watched == m_form.lblTitolo)
        speak(m_form.title());
    else if (watched == m_form.lblConta || watched == m_form.lblNumero)
        speakCounter();
    return false;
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
        sayPhaseText();
        return;
    }
    m_keysDue = false;
    m_keysTold = true;
    if (m_plan)
        m_voice.echo(Utterance{m_form.title()}.add(TextId::PlanKeysHint), Utterance{m_form.title()});
    else
        m_voice.echo(Utterance{m_form.title()}.add(TextId::KeysHint), Utterance{TextId::GuideTrace});
    emit keysTold();
}

}  // namespace window
