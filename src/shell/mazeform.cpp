// Load, the grid set-up, AGGIORNA, the level buttons, ESCI and the site link.

#include "shell/mazeform.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QUrl>
#include <utility>

#include "assets/pictures.h"
#include "levels/board.h"
#include "platform/desktop.h"
#include "platform/drawingboard.h"
#include "platform/int16.h"
#include "platform/sound.h"
#include "shell/accessibility.h"
#include "shell/controls.h"
#include "shell/look.h"
#include "shell/settings.h"
#include "shell/text.h"

namespace shell {
namespace {

using namespace look;

}  // namespace

MazeForm::MazeForm(const levels::LevelDefinition &level, platform::Desktop &desktop, platform::Sound &sound,
                   QWidget *parent)
    : QWidget(parent), m_level(level), m_desktop(desktop), m_sound(sound)
{
    buildControls();
    buildSoundSwitch();
    m_drag = new platform::AutoDrag(this);
    connectHandlers();
    load();
    makeAccessible(*this);
}

MazeForm::~MazeForm()
{
    // Hiding a window ends its drag; a window being destroyed has no hand to put back.
    m_drag->dismiss();
}

void MazeForm::connectHandlers()
{
    m_drag->addSource(Image1, assets::handCursor(devicePixelRatioF()));
    m_drag->onDragOver(Picture1, [this](QWidget *, QPointF at, platform::DragState) { boardDragOver(at); });
    m_drag->onDragDrop(Picture1, [this](QWidget *, QPointF at) { boardDragDrop(at); });
    m_drag->onDragOver(this, [this](QWidget *, QPointF, platform::DragState) { windowDragOver(); });
    m_drag->onDragOver(lblEsci, [this](QWidget *, QPointF, platform::DragState) { exitReached(); });
    m_drag->onDragDrop(lblEsci, [this](QWidget *, QPointF) { exitReached(); });
    for (QLabel *wall : muri)
        m_drag->onDragOver(wall, [this](QWidget *, QPointF, platform::DragState) { avviso(); });
    m_drag->onEndedWithoutDrop([this](QWidget *) { handNotDropped(); });

    connect(Command3, &QPushButton::clicked, this, [this] { goToLevel(m_level.destinoCommand3.level); });
    connect(Command2, &QPushButton::clicked, this, [this] { goToLevel(m_level.destinoCommand2.level); });
    connect(cmdGomma, &QPushButton::clicked, this, &MazeForm::aggiorna);
    connect(cmdFine, &QPushButton::clicked, this, [this] { m_desktop.quit(); });
    connect(Command1, &QPushButton::clicked, this, &MazeForm::avanza);
    connect(cmdRuota, &QPushButton::clicked, this, &MazeForm::ruota);
    connect(optOrario, &QRadioButton::clicked, this, [this] {
        imgOrario->show();
        imgAnti->hide();
    });
    connect(optAntiorario, &QRadioButton::clicked, this, [this] {
        imgOrario->hide();
        imgAnti->show();
    });
    lblSito->installEventFilter(this);
}

void MazeForm::placeMarkers()
{
    for (QLabel *marker : img)
        moveTo(marker, levels::markerStart(m_level));
    xPenna = platform::roundToInt16(static_cast<float>(img[2]->x()));
    yPenna = platform::roundToInt16(static_cast<float>(img[2]->y()));
}

void MazeForm::load()
{
    sequenzaOraria = QStringLiteral("2130");
    sequenzaAntioraria = QStringLiteral("2031");
    placeMarkers();
    for (int k : {2, 0, 1, 3})
        img[static_cast<std::size_t>(k)]->hide();
    inizio();
    urto = 0;
    Image2->hide();
    imgNo->hide();
}

void MazeForm::inizio()
{
    passo = levels::gridStep;
    const long columns = std::lround(Picture1->scaleWidth()) / passo;
    limiteX = platform::mul16(platform::toInt16(columns), passo);
    const long rows = std::lround(Picture1->scaleHeight()) / passo;
    limiteY = platform::mul16(platform::toInt16(rows), passo);
}

void MazeForm::aggiorna()
{
    // A key press can reach AGGIORNA mid-drag: the drag ends with the reset, not after it, and the
    // reset puts the hand back.
    m_drag->dismiss();
    Picture1->clear();
    Picture1->setDrawWidth(2);
    moveTo(Image1, m_level.manoAggiorna);
    moveTo(imgTarta, m_level.tartaAggiorna);
    placeMarkers();
    inizio();
    urto = 0;
    Shape2->setTop(m_level.barraPazienza.top);
    Shape2->setHeight(m_level.barraPazienza.height);
    {
        const QScopedValueRollback quiet(m_gameMovesFocus, true);
        showTracingPhase(m_level.titoloAggiorna);
    }
    speakText(m_level.titoloAggiorna);
}

void MazeForm::say(levels::TextId message)
{
    m_drag->cancel();
    // The text is heard while its box is open, and no longer.
    speakText(message);
    m_desktop.message(this, text(message));
    m_sound.stopSpeaking();
}

void MazeForm::goToLevel(int numeroLivello)
{
    m_drag->cancel();
    emit levelRequested(numeroLivello);
}

void MazeForm::highlightSite()
{
    setForeground(lblSito, red);
    setBold(lblSito, true);
}

void MazeForm::normalSite()
{
    setForeground(lblSito, blue);
    setBold(lblSito, false);
}

void MazeForm::openSite()
{
    m_desktop.openUrl(QUrl(lblSito->text()));
}

void MazeForm::mouseMoveEvent(QMouseEvent *event)
{
    // Only the window's own surface: moves over controls stop at them (shapes and lines let
    // them through, so the meter counts as the surface).
    normalSite();
    QWidget::mouseMoveEvent(event);
}

bool MazeForm::eventFilter(QObject *watched, QEvent *event)
{
    soundEventFilter(watched, event);
    if (watched == lblSito) {
        if (event->type() == QEvent::MouseMove) {
            highlightSite();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // The second click of a double click is not a click: the first one opened the site.
            m_siteDoubleClick = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const bool second = std::exchange(m_siteDoubleClick, false);
            if (!second && mouse->button() == Qt::LeftButton && lblSito->rect().contains(mouse->position().toPoint()))
                openSite();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace shell
