// Fitting the window to the scale it is shown at.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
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

}  // namespace

void fitScreen(MazeForm &f, qreal zoom)
{
    const qreal ratio = f.devicePixelRatioF();
    const std::pair<QLabel *, assets::Picture> pictures[] = {
        {f.Image1, assets::Picture::Hand},
        {f.Image2, assets::Picture::Smile},
        {f.imgNo, assets::Picture::Sad},
        {f.imgOrario, assets::Picture::ArrowClockwise},
        {f.imgAnti, assets::Picture::ArrowCounter},
        {f.imgTarta, assets::animal(f.level().immagineAnimale)},
        {f.img[0], assets::marker(0)},
        {f.img[1], assets::marker(1)},
        {f.img[2], assets::marker(2)},
        {f.img[3], assets::marker(3)},
    };
    for (const auto &[label, picture] : pictures)
        label->setPixmap(assets::pixmap(picture, ratio));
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
    for (const assets::Picture picture : {assets::Picture::Hand, assets::Picture::Smile, assets::Picture::Sad,
                                          assets::Picture::ArrowClockwise, assets::Picture::ArrowCounter,
                                          assets::animal(level.immagineAnimale)})
        assets::prepare(picture, ratio);
}

}  // namespace window
