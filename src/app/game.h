#pragma once

#include <QObject>
#include <QPointer>
#include <QScreen>
#include <functional>

#include "levels/texts.h"
#include "app/mazeline.h"
#include "window/corner/corner.h"
#include "window/form/mazeform.h"

namespace platform {
class Desktop;
class Sound;
}

namespace window {
class ClassMode;
class ClassPage;
}  // namespace window

namespace app {

// Whether the game starts in full screen: asked, remembered, or a window too large for the screen.
bool startsFullScreen(bool asked);

using window::MazeForm;

class FullScreenHost;

// The running game: exactly one maze window at a time. A level button hides and unloads the
// window it was pressed in and shows the other maze, built afresh, in the same mode: its own
// 690 x 527 window, or full screen.
class Game : public QObject {
    Q_OBJECT
public:
    Game(platform::Desktop &desktop, platform::Sound &sound, QObject *parent = nullptr);
    ~Game() override;

    // Builds the maze window of this level (a specified or a generated maze's number), shows it,
    // and unloads the one shown before.
    void open(int numeroLivello);
    // A teacher's file: false, with its one line on standard error and in a message, when it cannot
    // be played; the window shown stays.
    bool openFile(const QString &path);
    // The maze after the one shown in the line; a teacher's file that cannot be played is passed
    // over, its line on standard error once. At most filesReadPerPress files are read and proven
    // in one press, so that a folder of broken files never holds the child up: past them, the
    // generated mazes come, and the files not read yet come on a later round.
    void openNext();
    static constexpr int filesReadPerPress = 16;
    // The teachers' files of the line, in name order.
    void setTeacherFiles(const QStringList &files) { m_line = MazeLine(files); }
    const MazeRef &currentMaze() const { return m_ref; }
    // The language of the lines a refused file gets on standard error (English until set); its
    // message in the window is in the game's.
    void setTerminalLanguage(levels::Language language) { m_terminal = language; }

    MazeForm *current() const { return m_current; }

    // Full screen or the window, for the maze shown now and those opened later. The child's own
    // switch (F11, the button, Esc) also remembers the choice for the next run.
    void setFullScreen(bool on);
    bool isFullScreen() const { return m_fullScreen; }
    // Where the screen's factor cannot change at run time, the child's switch calls this instead
    // (the program starting again in the mode asked), once the choice is remembered.
    void setRestart(std::function<void(bool fullScreen)> restart) { m_restart = std::move(restart); }
    // The scale of full screen on the screen the game is shown on, 1 in the window.
    qreal zoom() const { return m_zoom; }

    // The plan mode or the normal game, for the maze shown now (built anew) and those opened later.
    void setPlanMode(bool on);
    bool isPlanMode() const { return m_plan; }

    // The words and the voice of this language from now on: the maze shown is built anew in it,
    // as a level button builds one. The child's own choice in the list is also remembered.
    void setLanguage(levels::Language language);

    // The grown-ups' corner, in the place of the maze shown (its gesture, or --grandi); nothing
    // while a drag or a message holds the maze, or when the corner is open already.
    void openCorner();
    window::Corner *corner() const { return m_corner; }
    // The class session whose page the corner lists: the teacher's one way to start, pass and end
    // the turns and to export the tally.
    void setClassMode(window::ClassMode *mode);
    // The corner opened on the class page (`--classe`).
    void openClassPage();
    window::ClassPage *classPage() const;

signals:
    // The game's language changed; the maze window is already the new one.
    void languageSwitched();
    // A maze window was built and shown (a class session takes each turn's).
    void mazeShown(window::MazeForm *form);

private:
    void show(const MazeRef &maze, std::shared_ptr<const levels::LevelDefinition> level);
    void enterFullScreen(MazeForm *form);
    void leaveFullScreen(MazeForm *form);
    void chosen(bool on);
    void languageChosen(levels::Language language);

    platform::Desktop &m_desktop;
    platform::Sound &m_sound;
    QPointer<MazeForm> m_current;
    levels::Language m_terminal = levels::Language::English;
    MazeLine m_line;
    MazeRef m_ref;
    std::shared_ptr<const levels::LevelDefinition> m_level;  // the maze shown
    QPointer<FullScreenHost> m_host;
    QPointer<window::Corner> m_corner;
    QPointer<window::ClassMode> m_class;
    QPointer<window::ClassPage> m_classPage;  // in the corner open now
    bool m_fullScreen = false;
    bool m_plan = false;
    bool m_keysTold = false;  // the voice told the keys in an earlier window
    bool m_planKeysTold = false;  // and the plan mode's
    qreal m_zoom = 1;
    std::function<void(bool)> m_restart;
    QPointer<QScreen> m_scaled;  // the screen full screen scaled, until it is given back
    QPoint m_windowPos;  // where the window was before full screen
    bool m_windowPlaced = false;
};

// The game as the program starts it: the maze asked for, full screen when asked on the command
// line or when the child left it so last time. A teacher's file asked for comes first; when it cannot
// be played, its line is shown and the numbered maze opens.
// `corner`: the grown-ups' corner opens over it.
void start(Game &game, int numeroLivello, bool fullScreenAsked, const QString &file = {}, bool plan = false,
           bool corner = false);

}  // namespace app
