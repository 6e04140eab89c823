/*
 * Runs a class session as a chain of turns over rules::ClassSession, which holds the children and
 * their results. startTurn picks the maze and asks for it by signal; the window opened for it is
 * handed to follow, which hangs a NameTag on it and listens for bumps and for the maze's end. A
 * turn closes through finished and then endTurn, or through endTurn or skip alone, and m_recorded
 * keeps its result from being stored twice. When passOn finds no further child, end empties the
 * session.
 */
#include "window/class/classmode.h"

#include "platform/announcer.h"
#include "platform/sound.h"
#include "window/class/badge.h"
#include "window/class/nametag.h"
#include "window/form/mazeform.h"
#include "window/form/text.h"
#include "window/mazewindow.h"
#include "window/play/tracing.h"
#include "window/play/turtle.h"
#include "window/voice/utterance.h"
#include "window/voice/voice.h"

namespace window {

using levels::TextId;

ClassMode::ClassMode(platform::Sound &sound, QObject *parent) : QObject(parent), m_sound(sound) {}

bool ClassMode::begin()
{
    // Saved only while no session runs, since the turns ask for mazes in the children's own
    // languages.
    if (!m_running)
        m_classLanguage = levels::language();
    if (!m_session.passOn())
        return false;
    m_running = true;
    startTurn();
    return true;
}

// Call only after passOn has returned true: current() is dereferenced unchecked. A child whose
// language is -1 gets the class's. std::stoi throws on text that is no number, so every sequence
// but TeacherFile must hand out digits.
void ClassMode::startTurn()
{
    const int child = *m_session.current();
    m_recorded = false;
    m_bumps = 0;
    m_maze = m_session.nextMaze(child);
    const rules::Child &who = m_session.children().at(static_cast<std::size_t>(child));
    const levels::Language language = who.language >= 0 ? static_cast<levels::Language>(who.language) : m_classLanguage;
    emit turnBegan(child);
    const bool file = m_session.sequence() == rules::Sequence::TeacherFile;
    emit mazeRequested(file ? 0 : std::stoi(m_maze), file ? QString::fromStdString(m_maze) : QString(), language);
}

QString ClassMode::turnSaid(int child) const
{
    return text(TextId::ClassTurn).replace(QLatin1String("%1"), childName(m_session.children().at(static_cast<std::size_t>(child))));
}

void ClassMode::follow(MazeForm &form)
{
    if (!m_running || !m_session.current())
        return;
    m_form = &form;
    const int child = *m_session.current();
    const rules::Child &who = m_session.children().at(static_cast<std::size_t>(child));
    m_tag = new NameTag(&form);
    m_tag->showTurn(who.badge, childName(who));
    m_tag->show();
    connect(m_tag, &NameTag::clicked, this, [this] { endTurn(); });
    const MazeWindow parts = MazeWindow::of(form);
    // The window of an earlier turn may still send signals, so a handler acts only while its form
    // is the one followed.
    connect(parts.tracing, &Tracing::bumped, this, [this, &form] {
        if (m_form == &form)
            ++m_bumps;
    });
    connect(parts.turtle, &Turtle::wallMet, this, [this, &form] {
        if (m_form == &form)
            ++m_bumps;
    });
    connect(&form, &MazeForm::phaseChanged, this, [this, &form](Phase phase) {
        if (phase == Phase::Finished && m_form == &form)
            finished(form);
    });
    // Whose turn, before the instructions, which come after it as the maze has them.
    const QString said = turnSaid(child);
    Utterance turn;
    turn.clips << QLatin1Char('=') + said;
    // 80 ms a character: "Tocca a te, Anna!" has 17, which gives 1360.
    turn.millis = 80 * static_cast<int>(said.size());
    turn.add(form.title());
    // A screen reader says the announcement itself.
    parts.voice->echo(turn, Utterance{TextId::GuideTrace});
    platform::announce(&form, said);
}

rules::TurnResult ClassMode::result(bool done) const
{
    // Turns and star are filled in only for a finished maze; bumps count either way. A teacher's
    // file keeps only its last path part, so "a/b/lab.txt" becomes "lab.txt".
    rules::TurnResult r;
    r.maze = m_maze;
    if (m_session.sequence() == rules::Sequence::TeacherFile)
        r.maze = QString::fromStdString(m_maze).section(u'/', -1).toStdString();
    r.finished = done;
    r.bumps = m_bumps;
    if (m_form) {
        r.fewest = m_form->level().rotazioniObiettivo;
        if (done) {
            r.turns = m_form->turns();
            r.star = m_form->title() == TextId::ResultPraised;
        }
    }
    return r;
}

void ClassMode::finished(MazeForm &form)
{
    if (m_recorded)
        return;
    m_session.record(result(true));
    m_recorded = true;
    emit tallyChanged();
    // With no one to follow, the tag stays a disabled card and the turn waits for endTurn.
    if (const std::optional<int> next = m_session.following(); next && m_tag) {
        const rules::Child &who = m_session.children().at(static_cast<std::size_t>(*next));
        m_tag->showNext(who.badge, childName(who));
        m_tag->raise();
        platform::announce(&form, m_tag->accessibleName());
    }
}

bool ClassMode::endTurn()
{
    if (!m_running)
        return false;
    // A finished maze is already recorded, so this stores only a turn broken off: after 3 bumps,
    // finished is false and bumps is 3.
    if (!m_recorded && m_session.current()) {
        m_session.record(result(false));
        emit tallyChanged();
    }
    m_recorded = true;
    if (!m_session.passOn()) {
        end();
        return true;
    }
    startTurn();
    return true;
}

void ClassMode::skip()
{
    if (!m_running)
        return;
    m_recorded = true;
    if (!m_session.passOn())
        return end();
    startTurn();
}

void ClassMode::setAbsent(int child, bool absent)
{
    m_session.setAbsent(child, absent);
    emit tallyChanged();
    // A child whose result is already kept is not skipped: that turn only waits to be passed on.
    if (absent && m_running && m_session.current() == child && !m_recorded)
        skip();
}

void ClassMode::end()
{
    // Remembered because tallyChanged goes out in either case, but ended only when a session was
    // running.
    const bool was = m_running;
    m_running = false;
    delete m_tag.data();
    m_form = nullptr;
    m_session.clear();
    emit tallyChanged();
    if (was)
        emit ended();
}

QString ClassMode::rowSaid(int child) const
{
    const rules::Tally t = m_session.tally(child);
    // In one pass: a name with "%2" in it stays as it is.
    return text(TextId::ClassRowSaid)
        .arg(childName(m_session.children().at(static_cast<std::size_t>(child))), QString::number(t.mazes),
             QString::number(t.turns), QString::number(t.fewest), QString::number(t.bumps), QString::number(t.stars));
}

void ClassMode::readOut()
{
    QStringList clips;
    for (int i = 0; i < static_cast<int>(m_session.children().size()); ++i)
        if (!m_session.children().at(static_cast<std::size_t>(i)).absent)
            clips << QLatin1Char('=') + rowSaid(i);
    m_sound.speak(clips);
}

}  // namespace window
