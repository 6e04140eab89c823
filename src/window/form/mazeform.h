#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "levels/leveldefinition.h"
#include "platform/autodrag.h"
#include "window/form/controltable.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class Desktop;
class DrawingBoard;
}  // namespace platform

namespace window {

// The three phases of a maze.
enum class Phase { Tracing, Replay, Finished };

class LanguageSwitch;
class LineControl;
class ShapeControl;
class SoundSwitch;

// The window of one maze: its named controls, its form variables, Load and the grid set-up,
// AGGIORNA, the level buttons, ESCI, and the phase it is in. The parts that play it (tracing,
// turtle, narrator, switches, site link) hold a reference to it; it knows none of them, and tells
// them what happens through its signals.
class MazeForm : public QWidget {
    Q_OBJECT
public:
    // An empty form: MazeWindow::build lays it out, starts it and makes it accessible.
    MazeForm(const levels::LevelDefinition &level, platform::Desktop &desktop, QWidget *parent = nullptr,
             std::span<const ControlFacts> controls = windowControls());
    ~MazeForm() override;
    // Once the controls are laid out: the first phase, the drag, the buttons' own handlers, Load.
    void start();

    const levels::LevelDefinition &level() const { return m_level; }
    // The table of its controls outside the board.
    std::span<const ControlFacts> controls() const { return m_controls; }
    // A control of the table, by its row; null where it is not built (the maze's name on a
    // specified maze).
    QWidget *control(const ControlFacts &row) const;

    // The state, read where the game keeps it.
    int heading() const;  // the lowest visible marker, -1 when none is
    int turns() const;    // the rotation counter, the caption of lblConta
    Phase phase() const { return m_phase; }
    levels::TextId title() const { return m_title; }  // what lblTitolo shows

    // The controls shown, hidden, enabled and styled as each phase has them. Positions, the board's
    // drawings and the form variables are the callers' business. Each announces the phase it
    // begins; the replay phase begins only from the tracing phase.
    void showTracingPhase(levels::TextId instructions);
    void showReplayPhase();
    void showFinishedPhase(levels::TextId result);
    // True while a phase change hides or disables controls, which moves the focus on.
    bool isMovingFocus() const { return m_movingFocus; }

    // Form variables, 16-bit as the game defines them.
    std::int16_t passo = 0;
    std::int16_t indice = 0;
    std::int16_t posizione = 0;
    QString sequenzaOraria;
    QString sequenzaAntioraria;
    std::int16_t xPenna = 0;
    std::int16_t yPenna = 0;
    std::int16_t limiteX = 0;
    std::int16_t limiteY = 0;
    std::int16_t urto = 0;
    std::int16_t sonda = 0;

    void load();
    void inizio();
    void placeMarkers();
    void aggiorna();  // cmdGomma Click
    // Ends the drag, then shows the modal message; its signals frame the time it is open.
    void say(levels::TextId message);

    // The drag under way, if any (the parts and the shell end it).
    platform::AutoDrag &drag() { return *m_drag; }
    platform::Desktop &desktop() { return m_desktop; }

signals:
    void phaseChanged(window::Phase phase);
    void messageOpened(levels::TextId message);
    void messageClosed(levels::TextId message);
    // A level button asks for another maze; the shell hides and unloads this window.
    void levelRequested(int numeroLivello);
    // The next-maze button asks for the maze after this one in the line.
    void nextMazeRequested();
    // The pointer moved over the window's own surface, not over a control that takes it.
    void surfaceMouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setPhase(Phase phase, levels::TextId title);

    const levels::LevelDefinition &m_level;
    platform::Desktop &m_desktop;
    std::span<const ControlFacts> m_controls;
    platform::AutoDrag *m_drag = nullptr;
    Phase m_phase = Phase::Tracing;
    levels::TextId m_title;
    bool m_movingFocus = false;

public:
    // The controls, named as in the game; each carries its name as objectName.
    QPushButton *Command3 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *cmdGomma = nullptr;
    QPushButton *cmdFine = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *optOrario = nullptr;
    QRadioButton *optAntiorario = nullptr;
    QLabel *imgOrario = nullptr;
    QLabel *imgAnti = nullptr;
    QLabel *Label25 = nullptr;
    QPushButton *cmdRuota = nullptr;
    platform::DrawingBoard *Picture1 = nullptr;
    QLabel *lblTitolo = nullptr;
    QLabel *lblPazienza = nullptr;
    ShapeControl *Shape2 = nullptr;
    std::array<LineControl *, 3> lines{};  // Line1, Line2, Line3
    QLabel *imgNo = nullptr;
    QLabel *lblNumero = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *Label26 = nullptr;
    QLabel *lblSito = nullptr;
    QPushButton *cmdNextMaze = nullptr;    // the next maze in the line
    QLabel *lblMazeName = nullptr;     // "Labirinto 4711": a new maze's name; none on the specified ones
    QPushButton *cmdFullScreen = nullptr;  // full screen on and off
    SoundSwitch *cmdSound = nullptr;    // the sound switch, top right
    LanguageSwitch *cmdLanguage = nullptr;  // the globe: the list of languages
    // Children of the board.
    QLabel *imgTarta = nullptr;
    std::array<QLabel *, 4> img{};
    QLabel *Image2 = nullptr;
    QLabel *lblEsci = nullptr;
    std::array<QLabel *, levels::wallCount> muri{};  // Label1 .. Label24
    QLabel *Image1 = nullptr;
};

}  // namespace window
