#pragma once

// The one lookup that hands out the game's built-in pictures.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "levels/leveldefinition.h"

namespace assets {

enum class Picture {
    Meadow,          // board background, level 1, 377 x 489, opaque
    Sand,            // board background, level 2
    Parchment,       // board background, level 3
    Hand,            // 32 x 32, also the drag pointer
    Smile,           // 32 x 32, Image2
    Sad,             // 32 x 32, imgNo
    MarkerUp,        // img(0), 10 x 10
    MarkerDown,      // img(1)
    MarkerRight,     // img(2)
    MarkerLeft,      // img(3)
    ArrowClockwise,  // imgOrario, 30 x 30
    ArrowCounter,    // imgAnti
    FirstAnimal,     // the animals follow in the order of levels::animalTable: see animal()
};

inline constexpr int pictureCount = static_cast<int>(Picture::FirstAnimal) + static_cast<int>(levels::animalCount);

// The picture's size in logical (board or window) pixels.
QSize logicalSize(Picture picture);

// The picture rendered for a screen of this device pixel ratio: devicePixelRatio() is set, so it
// paints at logicalSize() on that screen. Rendered once per ratio and kept.
QPixmap pixmap(Picture picture, qreal devicePixelRatio = 1.0);
// Starts making the picture at this ratio on a worker thread, for a window that will ask for it
// soon: pixmap() then takes it over, waiting if it is not done yet. Nothing at ratio 1.
void prepare(Picture picture, qreal devicePixelRatio);

Picture background(levels::Background background);
Picture animal(levels::Animal animal);
Picture marker(int heading);  // 0 up, 1 down, 2 right, 3 left

// The hand as the drag pointer, its hot spot at the picture's centre.
QCursor handCursor(qreal devicePixelRatio = 1.0);

// The program's icon, scalable.
QIcon programIcon();

}  // namespace assets
