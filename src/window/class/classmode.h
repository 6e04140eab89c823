#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "levels/texts.h"
#include "rules/classsession.h"

namespace platform {
class Sound;
}

namespace window {

class MazeForm;
class NameTag;

// A class session at the board: the teacher's list, turns given one maze window at a time, each
// turn's result kept in memory only. The game opens the mazes it asks for (mazeRequested) and
// hands each maze window over (follow); ESCI in a turn ends that turn (endTurn).
class ClassMode : public QObject {
    Q_OBJECT
public:
    explicit ClassMode(platform::Sound &sound, QObject *parent = nullptr);

    rules::ClassSession &session() { return m_session; }
    const rules::ClassSession &session() const { return m_session; }
    bool isRunning() const { return m_running; }

    // The first turn, to the first child present; false when nobody is.
    bool begin();
    // The maze window of the turn asked for: it shows whose turn it is, says it, and reports
    // its end. A window shown outside a session is left alone.
    void follow(MazeForm &form);
    // The turn ends (ESCI, the teacher's pass, the child's "next"): its result is kept, a turn
    // not finished counts its bumps, and the next child present has the turn. False outside a
    // session.
    bool endTurn();
    // The child whose turn it is goes without a turn recorded; the next one comes.
    void skip();
    // Marks a child absent or back; the child whose turn it is, marked absent, passes it on.
    void setAbsent(int child, bool absent);
    // The session ends and everything in it goes.
    void end();
    // The tally said by the voice, a child a sentence.
    void readOut();
    // What the sentence for a child says.
    QString rowSaid(int child) const;
    // The turn's sentence: "Tocca a te, Anna!".
    QString turnSaid(int child) const;

    // Where the teacher last typed the export should go, in memory only; empty until then.
    const QString &exportFolder() const { return m_exportFolder; }
    void setExportFolder(const QString &folder) { m_exportFolder = folder; }

    // The language the board is in outside the children's turns.
    levels::Language classLanguage() const { return m_classLanguage; }

signals:
    // Open this maze (a number, or a teacher's file when `file` is set) in `language`.
    void mazeRequested(int number, const QString &file, levels::Language language);
    void turnBegan(int child);
    void tallyChanged();
    // The session is over: the game goes back to the class's language.
    void ended();

private:
    void startTurn();
    void finished(MazeForm &form);
    rules::TurnResult result(bool finished) const;

    platform::Sound &m_sound;
    rules::ClassSession m_session;
    bool m_running = false;
    levels::Language m_classLanguage = levels::Language::Italian;
    QPointer<MazeForm> m_form;  // the maze of the turn under way
    QPointer<NameTag> m_tag;
    bool m_recorded = false;  // the turn under way has its result kept
    int m_bumps = 0;
    std::string m_maze;
    QString m_exportFolder;
};

}  // namespace window
