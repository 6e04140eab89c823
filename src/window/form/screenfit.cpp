// Fitting the window to the scale it is shown at.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/pictures.h"
#include "platform/drawingboard.h"
#include "window/form/controls.h"
#include "window/form/controltable.h"
#include "window/form/mazeform.h"
#include "window/form/screenfit.h"

namespace window {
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

// The painted figures of a window of this maze: the hand, the two faces, the two arrows and the
// animal, in that order (the markers are exact pixel patterns).
std::array<assets::Picture, 6> figuresOf(const levels::LevelDefinition &level)
{
    return {assets::Picture::Hand,           assets::Picture::Smile,        assets::Picture::Sad,
            assets::Picture::ArrowClockwise, assets::Picture::ArrowCounter, assets::animal(level.immagineAnimale)};
}

}  // namespace

void fitScreen(MazeForm &f, qreal zoom)
{
    const qreal ratio = f.devicePixelRatioF();
    const std::array<QLabel *, 6> figureLabels{f.Image1, f.Image2, f.imgNo, f.imgOrario, f.imgAnti, f.imgTarta};
    const std::array<assets::Picture, 6> figures = figuresOf(f.level());
    for (std::size_t i = 0; i < figures.size(); ++i)
        figureLabels[i]->setPixmap(assets::pixmap(figures[i], ratio));
    for (int k = 0; k < 4; ++k)
        f.img[static_cast<std::size_t>(k)]->setPixmap(assets::pixmap(assets::marker(k), ratio));
    f.Picture1->setBackground(assets::pixmap(assets::background(f.level().sfondoLavagna), ratio));
    f.Picture1->followScreen();
    f.drag().addSource(f.Image1, assets::handCursor(ratio));

    for (const ControlFacts &row : f.controls()) {
        QWidget *control = f.control(row);
        if (auto *touch = qobject_cast<TouchButton *>(control); touch && row.kind == ControlKind::Button)
            touch->setTouchMargin(touchMargin(touch->height() - 2 * touch->touchMargin(), zoom));
        else if (auto *line = qobject_cast<OptionLine *>(control); line && row.kind == ControlKind::Option)
            line->setWholeLine(zoom > 1);
    }
}

void prepareScreen(const levels::LevelDefinition &level, qreal ratio)
{
    // The board's picture first: it takes longest.
    assets::prepare(assets::background(level.sfondoLavagna), ratio);
    for (const assets::Picture picture : figuresOf(level))
        assets::prepare(picture, ratio);
}

}  // namespace window
