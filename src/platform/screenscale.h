#pragma once

#include <QSize>

class QScreen;

// The one transform between window pixels and a screen's pixels in full screen: a factor that Qt
// applies to every window on that screen. Styles, fonts, message boxes, the pointer's position and
// the mouse grab all follow it, so the game keeps working in its own pixels at any scale.
namespace platform {

// Whether this build can scale a screen; without it, scaleScreen does nothing.
bool screenScaleAvailable();

// The screen's size in its own device pixels, whatever factor is set on it.
QSize screenPixels(const QScreen *screen);

// Makes every window later shown on the screen `ratio` device pixels to a window pixel, whatever
// the platform, QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or the screen's DPI gave it.
// Set it while no window is shown on the screen: a window shown across a change keeps the ratio
// it was created with.
void scaleScreen(QScreen *screen, qreal ratio);
// Gives the screen back the factor it had before the first scaleScreen.
void restoreScreen(QScreen *screen);

}  // namespace platform
