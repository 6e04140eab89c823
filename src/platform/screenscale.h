#pragma once

#include <QSize>

class QScreen;

// The one transform between window pixels and a screen's pixels in full screen: a factor that Qt
// applies to every window on that screen. Styles, fonts, message boxes, the pointer's position and
// the mouse grab all follow it, so the game keeps working in its own pixels at any scale.
namespace platform {

// Whether this build can scale a screen; without it, setScreenScale does nothing.
bool screenScaleAvailable();

// The screen's size in its own device pixels, whatever factor is set on it.
QSize screenPixels(const QScreen *screen);

// Scales every window later shown on the screen by `factor` on top of the platform's own ratio.
// 1 gives the screen back exactly as it was. Set it while no window is shown on the screen:
// a window shown across a change keeps the ratio it was created with.
void setScreenScale(QScreen *screen, qreal factor);
qreal screenScale(const QScreen *screen);

}  // namespace platform
