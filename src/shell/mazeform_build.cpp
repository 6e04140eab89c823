// The window's design state: every control at its place, with its look, visibility and name.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "assets/pictures.h"
#include "levels/board.h"
#include "platform/drawingboard.h"
#include "platform/fonts.h"
#include "shell/controls.h"
#include "shell/look.h"
#include "shell/mazeform.h"
#include "shell/settings.h"
#include "shell/text.h"

namespace shell {
namespace {

using levels::TextId;
using platform::verdana;

using namespace look;

// The default font of the rotation panel and its contents.
constexpr qreal panelPoints = 7.5;

// Whole pixels covering a single-precision rectangle: the edges rounded to the nearest pixel.
QRect pixelRect(levels::RectF r)
{
    const int left = qRound(r.left), top = qRound(r.top);
    return QRect(left, top, qRound(r.right()) - left, qRound(r.bottom()) - top);
}

// The pointer stands on whole pixels: pixel x lies on a control when left <= x < left + width, the
// edges in single precision. A wall 5 1/3 pixels wide thus covers six pixel columns, not five.
QRect pointerRect(levels::RectF r)
{
    // Rounding up gives the first whole pixel at or past an edge. Left 10 and width 5.33 end at
    // 15.33, so the edges become 10 and 16 and the wall holds pixels 10 to 15. With left 10.5 the
    // first pixel is 11, since 10 lies before the edge.
    const auto edge = [](float v) { return static_cast<int>(std::ceil(v)); };
    const int left = edge(r.left), top = edge(r.top);
    return QRect(left, top, edge(r.right()) - left, edge(r.bottom()) - top);
}

// Returns the widget with its own type, so a control can be created, named and stored in its
// member in one expression. The name is copied into a QString, so a temporary string is enough for
// the call.
template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    // Pointer moves over a control are that control's, never its container's.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    return widget;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, QColor background, qreal points,
                    QRect geometry)
{
    auto *b = named(new TouchButton(caption, parent), name);
    QPalette p = b->palette();
    // These two calls set the colour for every palette group, disabled included. The grey for
    // disabled captions must therefore come after them, or it would be overwritten with black.
    p.setColor(QPalette::Button, background);
    p.setColor(QPalette::ButtonText, Qt::black);
    // A disabled button keeps its colour; its grey caption says that it does nothing now.
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    b->setPalette(p);
    b->setFont(verdana(points));
    b->setGeometry(geometry);
    return b;
}

QLabel *textLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, QColor foreground,
                  QRect geometry)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setFont(font);
    setForeground(l, foreground);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

// The pixmap is requested for the parent's pixel ratio, while the label takes the picture's
// logical size, so its place and extent in the layout do not depend on the screen. fitScreen later
// replaces the pixmap only.
QLabel *pictureLabel(QWidget *parent, const char *name, assets::Picture picture, levels::PointF at)
{
    auto *l = named(new QLabel(parent), name);
    l->setPixmap(assets::pixmap(picture, parent->devicePixelRatioF()));
    l->resize(assets::logicalSize(picture));
    moveTo(l, at);
    return l;
}

}  // namespace

// Runs first in the constructor, because connectHandlers and load use the controls made here.
// Siblings created later lie above earlier ones, so moving a creation line can change what covers
// what and which control gets the pointer.
void MazeForm::buildControls()
{
    const levels::Layout &layout = m_level.impaginazione;
    setObjectName(QString::fromLatin1(m_level.windowName));
    setWindowTitle(text(m_level.didascaliaInizio) + QStringLiteral(" - di ") +
                   QString::fromUtf8(authorsCredit));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The controls have fixed pixel places and no layout manager, so the window has one size; the
    // flags above accordingly list no maximise button.
    setFixedSize(levels::windowWidth, levels::windowHeight);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    // Lowest first: labels, the meter, then the board, the panel and the buttons above them all.
    lblTitolo = textLabel(this, "lblTitolo", text(m_level.titoloIniziale), verdana(9), blue,
                          pixelRect(layout.titolo));
    lblPazienza = textLabel(this, "lblPazienza", text(TextId::PatienceMeter), verdana(15.75, true), green,
                            QRect(qRound(layout.pazienza.x), qRound(layout.pazienza.y), 169, 113));
    lblNumero = textLabel(this, "lblNumero", text(TextId::CounterCaption), verdana(9.75, true), red,
                          QRect(qRound(layout.numero.x), qRound(layout.numero.y), 193, 17));
    lblConta = textLabel(this, "lblConta", QStringLiteral("0"), verdana(9.75, true), red,
                         QRect(qRound(layout.conta.x), qRound(layout.conta.y), 25, 17));
    Label26 = textLabel(this, "Label26", text(TextId::SiteCaption), verdana(8.25), Qt::black,
                        QRect(qRound(layout.label26.x), qRound(layout.label26.y), 169, 17));
    lblSito = textLabel(this, "lblSito", QString::fromUtf8(indirizzoSito), verdana(8.25), siteBlue,
                        QRect(qRound(layout.sito.x), qRound(layout.sito.y), 153, 17));
    // Without tracking, move events come only while a button is held, and eventFilter could not
    // highlight the link on mere hovering. The form's own tracking, switched on below, lets
    // mouseMoveEvent turn the highlight off again.
    lblSito->setMouseTracking(true);
    lblSito->setCursor(Qt::PointingHandCursor);
    buildMeter();

    buildBoard();
    buildRotationPanel();

    const float column = layout.buttonColumnLeft;
    const int left = qRound(column);
    // The four buttons of this column are 25 pixels high and start 32 apart, which leaves gaps of
    // 7. fitScreen can add up to 3 pixels above and below each, so two neighbours use 6 and one
    // pixel stays between them.
    Command3 = button(this, "Command3", text(m_level.destinoCommand3.caption), red, 8.25,
                      {left, 32, 113, 25});
    Command2 = button(this, "Command2", text(m_level.destinoCommand2.caption), red, 8.25,
                      {left, 64, 113, 25});
    cmdGomma = button(this, "cmdGomma", text(TextId::Reset), yellow, layout.gommaFinePoints, {left, 96, 113, 25});
    cmdFine = button(this, "cmdFine", text(TextId::Quit), yellow, layout.gommaFinePoints, {left, 128, 113, 25});
    Command1 = button(this, "Command1", text(TextId::Forward), green, 8.25, {536, 160, 145, 17});
    buildFullScreenSwitch();

    setMouseTracking(true);
    // Comes last because it shows, hides and enables controls that must all exist by now, the
    // rotation panel and the full-screen button included.
    showTracingPhase(m_level.titoloIniziale);
}

void MazeForm::buildMeter()
{
    Shape2 = new ShapeControl(green, this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    // The level's rectangle is the meter's starting state; aggiorna takes top and height from the
    // same field to restore it.
    Shape2->setArea(m_level.barraPazienza);
    static constexpr const char *lineNames[] = {"Line1", "Line2", "Line3"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = new LineControl(m_level.cornicePazienza[i], 2, darkGreen, this);
        lines[i]->setObjectName(QString::fromLatin1(lineNames[i]));
    }
    imgNo = pictureLabel(this, "imgNo", assets::Picture::Sad, m_level.impaginazione.imgNo);
}

// Everything created here after Picture1 is its child, so these positions count from the board's
// corner, not the window's. The hand is created first and thus lies under the walls, the exit and
// the markers.
void MazeForm::buildBoard()
{
    Picture1 = named(new platform::DrawingBoard(this), "Picture1");
    Picture1->setGeometry(qRound(m_level.impaginazione.boardLeft), levels::boardTop, levels::boardWidth,
                          levels::boardHeight);
    Picture1->setBackground(assets::pixmap(assets::background(m_level.sfondoLavagna), devicePixelRatioF()));
    Picture1->setDrawWidth(2);

    // Lowest first: the hand, the walls in order, the exit, the face, the markers, the animal.
    Image1 = pictureLabel(Picture1, "Image1", assets::Picture::Hand, m_level.manoInizio);
    const QColor wallColour = colour(m_level.coloreMuri);
    for (std::size_t k = 0; k < muri.size(); ++k) {
        const levels::Wall &wall = m_level.muri[k];
        auto *label = named(new WallControl(Picture1), qPrintable(QStringLiteral("Label%1").arg(wall.index)));
        QPalette p = label->palette();
        // WallControl paints with the palette's window colour, so this is what colours the wall;
        // no automatic background fill is needed.
        p.setColor(QPalette::Window, wallColour);
        label->setPalette(p);
        label->setGeometry(pointerRect(wall.rect()));
        // The array follows the level's order while the object name uses the wall's own index, so
        // the name should not be derived from k.
        muri[k] = label;
    }
    // This label has no text, picture or fill, so the board shows through it. It serves as the
    // area that connectHandlers registers for drags reaching the exit.
    lblEsci = named(new QLabel(Picture1), "lblEsci");
    lblEsci->setGeometry(pointerRect(m_level.zonaUscita));
    Image2 = pictureLabel(Picture1, "Image2", assets::Picture::Smile, m_level.faccinaUscita);
    // The corner position is only provisional: load calls placeMarkers, which moves all four
    // markers to the level's start, and then hides them.
    for (int k = 0; k < 4; ++k) {
        img[static_cast<std::size_t>(k)] =
            pictureLabel(Picture1, qPrintable(QStringLiteral("img%1").arg(k)), assets::marker(k), {0, 0});
    }
    imgTarta = pictureLabel(Picture1, "imgTarta", assets::animal(m_level.immagineAnimale), m_level.tartaInizio);
}

// The panel's contents are children of Frame1, so their coordinates count from its corner. Sharing
// that parent also makes the two option buttons exclusive: checking one unchecks the other.
void MazeForm::buildRotationPanel()
{
    Frame1 = named(new QGroupBox(text(TextId::RotationPanel), this), "Frame1");
    Frame1->setFont(verdana(panelPoints));
    Frame1->setGeometry(536, 32, 145, 121);
    QPalette p = Frame1->palette();
    p.setColor(QPalette::Window, yellow);
    Frame1->setPalette(p);
    // A child widget does not fill its own background by default, so the yellow set in the palette
    // needs this to show.
    Frame1->setAutoFillBackground(true);

    // Pictures lie below the option buttons and the button of the panel.
    imgOrario = pictureLabel(Frame1, "imgOrario", assets::Picture::ArrowClockwise, {96, 16});
    imgAnti = pictureLabel(Frame1, "imgAnti", assets::Picture::ArrowCounter, {96, 16});
    // Both arrows occupy the same spot and one is visible at a time. This must agree with the
    // option checked below: setChecked does not emit clicked, the signal whose handlers swap the
    // pictures.
    imgAnti->hide();
    Label25 = textLabel(Frame1, "Label25", text(TextId::PanelHint), verdana(panelPoints), Qt::black,
                        {16, 64, 129, 17});
    optOrario = named(new OptionLine(text(TextId::Clockwise), Frame1), "optOrario");
    optOrario->setGeometry(16, 16, 73, 17);
    optOrario->setChecked(true);
    optAntiorario = named(new OptionLine(text(TextId::CounterClockwise), Frame1), "optAntiorario");
    optAntiorario->setGeometry(16, 40, 89, 17);
    for (QRadioButton *option : {optOrario, optAntiorario})
        option->setFont(verdana(panelPoints));
    // The button belongs to the panel, so it is hidden, shown and moved along with Frame1.
    cmdRuota = button(Frame1, "cmdRuota", text(TextId::Turn), yellow, panelPoints, {16, 88, 105, 17});
}

}  // namespace shell
