#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "levels/leveldefinition.h"
#include "platform/autodrag.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class Desktop;
class DrawingBoard;
class Sound;
}  // namespace platform

namespace shell {

// The three phases of a maze. No variable holds the phase: phase() reads it off the controls.
enum class Phase { Tracing, Replay, Finished };

class LineControl;
class OptionLine;
class TouchButton;
class ShapeControl;
class SoundSwitch;

// The window of one maze. Its controls and form variables are the whole game state: no phase is
// stored, the phase is what the controls show. Every handler is live in every phase.
class MazeForm : public QWidget {
    Q_OBJECT
public:
    MazeForm(const levels::LevelDefinition &level, platform::Desktop &desktop, platform::Sound &sound,
             QWidget *parent = nullptr);
    ~MazeForm() override;

    const levels::LevelDefinition &level() const { return m_level; }

    // The state, read where the game keeps it.
    int heading() const;  // the lowest visible marker, -1 when none is
    int turns() const;    // the rotation counter, the caption of lblConta
    Phase phase() const;  // AVANZA hidden: tracing; enabled: replay; disabled: finished

    // The controls shown, hidden, enabled and styled as each phase has them. Positions, the board's
    // drawings and the form variables are the callers' business.
    void showTracingPhase(levels::TextId instructions);
    void showReplayPhase();
    void showFinishedPhase(levels::TextId result);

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

    // The operations a click or a drag triggers; public so that tests can call the procedures.
    void load();
    void inizio();
    void aggiorna();                  // cmdGomma Click
    void avanza();                    // Command1 Click
    void seleziona();
    void frecciaa(std::int16_t &x, std::int16_t &y);
    void frecciab(std::int16_t &x, std::int16_t &y);
    void frecciad(std::int16_t &x, std::int16_t &y);
    void freccias(std::int16_t &x, std::int16_t &y);
    void disponi(const std::int16_t &x, const std::int16_t &y);
    void controllo(const std::int16_t &x, const std::int16_t &y, std::int16_t &urtoFlag);
    void finale(const std::int16_t &x, const std::int16_t &y);
    void ruota();                     // cmdRuota Click
    void avviso();
    // The drag under way, if any (tests and the shell end it before a switch).
    platform::AutoDrag &drag() { return *m_drag; }

    // Fits the window to the scale it is shown at (1 in its own window): pictures and the drag's
    // pointer painted for the screen's ratio, larger touch areas for the short buttons.
    void fitScreen(qreal zoom);

signals:
    // A level button asks for another maze; the shell hides and unloads this window.
    void levelRequested(int numeroLivello);
    // F11 or the full-screen button (toggle), Esc (leave): the shell changes the mode.
    void fullScreenRequested(bool on);
    // The sound switch was turned, by its button or the key M.
    void soundSwitched(bool on);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildControls();
    void buildBoard();
    void buildRotationPanel();
    void buildMeter();
    void buildFullScreenSwitch();
    void connectHandlers();
    void placeMarkers();
    void say(levels::TextId message);  // ends the drag, then the modal message
    // The message, a clean board, the hand shown again at `handBack`.
    void scold(levels::TextId message, levels::PointF handBack);
    void step(int heading, std::int16_t &x, std::int16_t &y);
    void drawSegment(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

    // Drag handlers of the board, the exit, the window background.
    void boardDragOver(QPointF at);
    void boardDragDrop(QPointF at);
    void windowDragOver();
    void exitReached();
    void handNotDropped();  // a drag ended with no drop and no message putting the hand back

    // Site link.
    void highlightSite();
    void normalSite();
    void openSite();

    void goToLevel(int numeroLivello);

    // What the child hears (mazeform_sound.cpp).
    void buildSoundSwitch();
    void speakText(levels::TextId id);
    void speakShown(const QString &caption);  // the text whose shown form this is
    void speakCounter();
    void switchSound();
    void soundEventFilter(QObject *watched, QEvent *event);

    const levels::LevelDefinition &m_level;
    platform::Desktop &m_desktop;
    platform::Sound &m_sound;
    bool m_greeted = false;  // the instructions are spoken once the first frame is out
    bool m_gameMovesFocus = false;  // a phase change is hiding or disabling controls
    platform::AutoDrag *m_drag = nullptr;
    QPoint m_handBack;               // where a drop at the last board point would put the hand
    bool m_siteDoubleClick = false;  // the release that ends a double click on the link opens nothing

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
    QPushButton *cmdSchermo = nullptr;  // full screen on and off
    SoundSwitch *cmdSuono = nullptr;  // the sound switch, top right
    // Children of the board.
    QLabel *imgTarta = nullptr;
    std::array<QLabel *, 4> img{};
    QLabel *Image2 = nullptr;
    QLabel *lblEsci = nullptr;
    std::array<QLabel *, levels::wallCount> muri{};  // Label1 .. Label24
    QLabel *Image1 = nullptr;
};

}  // namespace shell
