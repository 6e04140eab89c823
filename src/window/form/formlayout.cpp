// The window's design state: every control at its place, with its look, visibility and name.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "assets/pictures.h"
#include "levels/board.h"
#include "levels/product.h"
#include "platform/drawingboard.h"
#include "platform/fonts.h"
#include "window/form/controls.h"
#include "window/form/controltable.h"
#include "window/form/look.h"
#include "window/form/formlayout.h"
#include "window/form/languageswitch.h"
#include "window/form/mazeform.h"
#include "window/form/soundswitch.h"
#include "window/form/text.h"

namespace window {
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
    const auto edge = [](float v) { return static_cast<int>(std::ceil(v)); };
    const int left = edge(r.left), top = edge(r.top);
    return QRect(left, top, edge(r.right()) - left, edge(r.bottom()) - top);
}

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

QLabel *pictureLabel(QWidget *parent, const char *name, assets::Picture picture, levels::PointF at)
{
    auto *l = named(new QLabel(parent), name);
    l->setPixmap(assets::pixmap(picture, parent->devicePixelRatioF()));
    l->resize(assets::logicalSize(picture));
    moveTo(l, at);
    return l;
}

// A control's caption, from the form's table.
QString captionOf(const MazeForm &f, const char *name)
{
    return text(*factsOf(f, name)->caption);
}

void buildMeter(MazeForm &f);
void buildBoard(MazeForm &f);
void buildRotationPanel(MazeForm &f);
void buildSwitches(MazeForm &f);
void mirror(MazeForm &f);

}  // namespace

void layOut(MazeForm &f)
{
    const levels::Layout &layout = f.level().impaginazione;
    f.setObjectName(QString::fromLatin1(f.level().windowName));
    f.setWindowTitle(levelText(f.level(), f.level().didascaliaInizio) + text(TextId::CaptionBy) +
                     text(TextId::AuthorsCredit));
    f.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    f.setFixedSize(levels::windowWidth, levels::windowHeight);
    QPalette p = f.palette();
    p.setColor(QPalette::Window, Qt::white);
    f.setPalette(p);
    f.setAutoFillBackground(true);

    // Lowest first: labels, the meter, then the board, the panel and the buttons above them all.
    f.lblTitolo = textLabel(&f, "lblTitolo", text(f.level().titoloIniziale), verdana(9), blue,
                          pixelRect(layout.title));
    f.lblPazienza = textLabel(&f, "lblPazienza", captionOf(f, "lblPazienza"), verdana(15.75, true), green,
                            QRect(qRound(layout.patience.x), qRound(layout.patience.y), 169, 113));
    f.lblNumero = textLabel(&f, "lblNumero", captionOf(f, "lblNumero"), verdana(9.75, true), red,
                          QRect(qRound(layout.counterCaption.x), qRound(layout.counterCaption.y), 193, 17));
    f.lblConta = textLabel(&f, "lblConta", QStringLiteral("0"), verdana(9.75, true), red,
                         QRect(qRound(layout.counter.x), qRound(layout.counter.y), 25, 17));
    f.Label26 = textLabel(&f, "Label26", captionOf(f, "Label26"), verdana(8.25), Qt::black,
                        QRect(qRound(layout.label26.x), qRound(layout.label26.y), 169, 17));
    f.lblSito = textLabel(&f, "lblSito", QString::fromUtf8(levels::indirizzoSito), verdana(8.25), siteBlue,
                        QRect(qRound(layout.site.x), qRound(layout.site.y), 153, 17));
    f.lblSito->setMouseTracking(true);
    f.lblSito->setCursor(Qt::PointingHandCursor);
    buildMeter(f);

    buildBoard(f);
    buildRotationPanel(f);

    const float column = layout.buttonColumnLeft;
    const int left = qRound(column);
    f.Command3 = button(&f, "Command3", text(f.level().destinoCommand3.caption), red, 8.25,
                      {left, 32, 113, 25});
    f.Command2 = button(&f, "Command2", text(f.level().destinoCommand2.caption), red, 8.25,
                      {left, 64, 113, 25});
    f.cmdGomma = button(&f, "cmdGomma", captionOf(f, "cmdGomma"), yellow, layout.gommaFinePoints, {left, 96, 113, 25});
    f.cmdFine = button(&f, "cmdFine", captionOf(f, "cmdFine"), yellow, layout.gommaFinePoints, {left, 128, 113, 25});
    f.Command1 = button(&f, "Command1", captionOf(f, "Command1"), green, 8.25, {536, 160, 145, 17});
    buildSwitches(f);

    if (levels::info(levels::language()).rightToLeft)
        mirror(f);

    f.setMouseTracking(true);
}

namespace {

void buildMeter(MazeForm &f)
{
    f.Shape2 = new ShapeControl(green, &f);
    f.Shape2->setObjectName(QStringLiteral("Shape2"));
    f.Shape2->setArea(f.level().barraPazienza);
    static constexpr const char *lineNames[] = {"Line1", "Line2", "Line3"};
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        f.lines[i] = new LineControl(f.level().cornicePazienza[i], 2, darkGreen, &f);
        f.lines[i]->setObjectName(QString::fromLatin1(lineNames[i]));
    }
    f.imgNo = pictureLabel(&f, "imgNo", assets::Picture::Sad, f.level().impaginazione.imgNo);
}

void buildBoard(MazeForm &f)
{
    f.Picture1 = named(new platform::DrawingBoard(&f), "Picture1");
    f.Picture1->setGeometry(qRound(f.level().impaginazione.boardLeft), levels::boardTop, levels::boardWidth,
                          levels::boardHeight);
    f.Picture1->setBackground(assets::pixmap(assets::background(f.level().sfondoLavagna), f.devicePixelRatioF()));
    f.Picture1->setDrawWidth(2);

    // Lowest first: the hand, the walls in order, the exit, the face, the markers, the animal.
    f.Image1 = pictureLabel(f.Picture1, "Image1", assets::Picture::Hand, f.level().manoInizio);
    const QColor wallColour = colour(f.level().coloreMuri);
    for (std::size_t k = 0; k < f.muri.size(); ++k) {
        const levels::Wall &wall = f.level().muri[k];
        auto *label = named(new WallControl(f.Picture1), qPrintable(QStringLiteral("Label%1").arg(wall.index)));
        QPalette p = label->palette();
        p.setColor(QPalette::Window, wallColour);
        label->setPalette(p);
        label->setGeometry(pointerRect(wall.rect()));
        f.muri[k] = label;
    }
    f.lblEsci = named(new QLabel(f.Picture1), "lblEsci");
    f.lblEsci->setGeometry(pointerRect(f.level().zonaUscita));
    f.Image2 = pictureLabel(f.Picture1, "Image2", assets::Picture::Smile, f.level().faccinaUscita);
    for (int k = 0; k < 4; ++k) {
        f.img[static_cast<std::size_t>(k)] =
            pictureLabel(f.Picture1, qPrintable(QStringLiteral("img%1").arg(k)), assets::marker(k), {0, 0});
    }
    f.imgTarta = pictureLabel(f.Picture1, "imgTarta", assets::animal(f.level().immagineAnimale), f.level().tartaInizio);
}

void buildRotationPanel(MazeForm &f)
{
    f.Frame1 = named(new QGroupBox(captionOf(f, "Frame1"), &f), "Frame1");
    f.Frame1->setFont(verdana(panelPoints));
    f.Frame1->setGeometry(536, 32, 145, 121);
    QPalette p = f.Frame1->palette();
    p.setColor(QPalette::Window, yellow);
    f.Frame1->setPalette(p);
    f.Frame1->setAutoFillBackground(true);

    // Pictures lie below the option buttons and the button of the panel.
    f.imgOrario = pictureLabel(f.Frame1, "imgOrario", assets::Picture::ArrowClockwise, {96, 16});
    f.imgAnti = pictureLabel(f.Frame1, "imgAnti", assets::Picture::ArrowCounter, {96, 16});
    f.imgAnti->hide();
    f.Label25 = textLabel(f.Frame1, "Label25", captionOf(f, "Label25"), verdana(panelPoints), Qt::black,
                        {16, 64, 129, 17});
    f.optOrario = named(new OptionLine(captionOf(f, "optOrario"), f.Frame1), "optOrario");
    f.optOrario->setGeometry(16, 16, 73, 17);
    f.optOrario->setChecked(true);
    f.optAntiorario = named(new OptionLine(captionOf(f, "optAntiorario"), f.Frame1), "optAntiorario");
    f.optAntiorario->setGeometry(16, 40, 89, 17);
    for (QRadioButton *option : {f.optOrario, f.optAntiorario})
        option->setFont(verdana(panelPoints));
    f.cmdRuota = button(f.Frame1, "cmdRuota", captionOf(f, "cmdRuota"), yellow, panelPoints, {16, 88, 105, 17});
}

// The top-right strip, from the table: its buttons side by side, the last at the window's right
// edge, and the new maze's name right-aligned before them.
void buildSwitches(MazeForm &f)
{
    constexpr int size = 28, pitch = 32, lastLeft = 658, top = 2;
    int lastSlot = 0;
    for (const ControlFacts &row : f.controls())
        if (row.place == ControlPlace::Strip)
            lastSlot = std::max(lastSlot, row.slot);
    int stripLeft = lastLeft;
    // The specified mazes' captions name them already.
    QLabel *name = nullptr;
    if (f.level().mazeLabel[0] != '\0')
        name = textLabel(&f, "lblMazeName", levelText(f.level(), TextId::MazeCaption), verdana(8.25, true),
                         Qt::black, {});
    for (const ControlFacts &row : f.controls()) {
        if (row.place != ControlPlace::Strip)
            continue;
        QWidget *button = named(row.make(&f), row.objectName);
        const int left = lastLeft - pitch * (lastSlot - row.slot);
        button->setGeometry(left, top, size, size);
        if (row.caption)
            button->setToolTip(text(*row.caption));
        stripLeft = std::min(stripLeft, left);
    }
    if (name) {
        constexpr int nameLeft = 388, gap = 4;
        name->setGeometry(nameLeft, 9, stripLeft - gap - nameLeft, 17);
        name->setAlignment(Qt::AlignRight | Qt::AlignTop);
        f.lblMazeName = name;
    }
    f.cmdNextMaze = f.findChild<QPushButton *>(QStringLiteral("cmdNextMaze"));
    f.cmdLanguage = f.findChild<LanguageSwitch *>(QStringLiteral("cmdLanguage"));
    f.cmdFullScreen = f.findChild<QPushButton *>(QStringLiteral("cmdFullScreen"));
    f.cmdSound = f.findChild<SoundSwitch *>(QStringLiteral("cmdSound"));
}

// Right to left, the window is its design's mirror: each control of the table as far from its
// place's right edge (the window's, or the rotation panel's) as it is from the left in the design,
// so the board and the buttons' column change sides and the strip goes to the left edge; texts
// start at the right, and the panel's options put their circles there. The board moves whole and
// keeps its own left and right, and the panel's arrows and the turtle's turns their meaning.
void mirror(MazeForm &f)
{
    f.setLayoutDirection(Qt::RightToLeft);
    f.Picture1->setLayoutDirection(Qt::LeftToRight);
    const auto flip = [](QWidget *control) { control->setGeometry(placed(control->parentWidget(), control->geometry())); };
    for (const ControlFacts &row : f.controls()) {
        QWidget *place = row.place == ControlPlace::RotationPanel ? static_cast<QWidget *>(f.Frame1) : &f;
        if (auto *control = place->findChild<QWidget *>(QLatin1String(row.objectName), Qt::FindDirectChildrenOnly))
            flip(control);
    }
    // Outside the table: the board, and the new maze's name beside the strip.
    flip(f.Picture1);
    if (f.lblMazeName)
        flip(f.lblMazeName);
}

}  // namespace

}  // namespace window
