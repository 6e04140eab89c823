// The full-screen switch, its keys, and fitting the window to the scale it is shown at.

#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "assets/pictures.h"
#include "platform/drawingboard.h"
#include "shell/controls.h"
#include "shell/mazeform.h"

namespace shell {
namespace {

// The smallest touch target, in screen pixels, and the room above and below the short buttons.
constexpr qreal touchTarget = 44;
constexpr int touchRoom = 3;

// Pixels to add above and below a button `height` pixels high so that it is a touch target at
// this scale; the neighbours leave room for three.
int touchMargin(int height, qreal zoom)
{
    if (zoom <= 1)
        return 0;
    const qreal missing = touchTarget / zoom - height;
    return missing <= 0 ? 0 : std::min(touchRoom, static_cast<int>(std::ceil(missing / 2)));
}

}  // namespace

void MazeForm::buildFullScreenSwitch()
{
    auto *b = new FullScreenButton(this);
    b->setObjectName(QStringLiteral("cmdSchermo"));
    b->setAttribute(Qt::WA_NoMousePropagation);
    b->setGeometry(626, 2, 28, 28);
    b->setAccessibleName(QStringLiteral("Schermo intero"));
    b->setAccessibleDescription(QStringLiteral("Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce"));
    QPalette p = b->palette();
    p.setColor(QPalette::Button, Qt::white);
    b->setPalette(p);
    cmdSchermo = b;
    connect(b, &QPushButton::clicked, this, [this] { emit fullScreenRequested(isWindow()); });

    // A key held down toggles once, not at the keyboard's repeat rate.
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    f11->setAutoRepeat(false);
    connect(f11, &QShortcut::activated, this, [this] { emit fullScreenRequested(isWindow()); });
    // Esc only ever leaves full screen; in the window it does nothing.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setAutoRepeat(false);
    connect(esc, &QShortcut::activated, this, [this] {
        if (!isWindow())
            emit fullScreenRequested(false);
    });
}

void MazeForm::fitScreen(qreal zoom)
{
    const qreal ratio = devicePixelRatioF();
    const std::pair<QLabel *, assets::Picture> pictures[] = {
        {Image1, assets::Picture::Hand},
        {Image2, assets::Picture::Smile},
        {imgNo, assets::Picture::Sad},
        {imgOrario, assets::Picture::ArrowClockwise},
        {imgAnti, assets::Picture::ArrowCounter},
        {imgTarta, assets::animal(m_level.immagineAnimale)},
        {img[0], assets::marker(0)},
        {img[1], assets::marker(1)},
        {img[2], assets::marker(2)},
        {img[3], assets::marker(3)},
    };
    for (const auto &[label, picture] : pictures)
        label->setPixmap(assets::pixmap(picture, ratio));
    Picture1->setBackground(assets::pixmap(assets::background(m_level.sfondoLavagna), ratio));
    Picture1->followScreen();
    m_drag->addSource(Image1, assets::handCursor(ratio));

    for (QPushButton *b : {Command3, Command2, cmdGomma, cmdFine, Command1, cmdRuota})
        if (auto *touch = qobject_cast<TouchButton *>(b))
            touch->setTouchMargin(touchMargin(touch->height() - 2 * touch->touchMargin(), zoom));
    for (QRadioButton *option : {optOrario, optAntiorario})
        if (auto *line = qobject_cast<OptionLine *>(option))
            line->setWholeLine(zoom > 1);
}

}  // namespace shell
