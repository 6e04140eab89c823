#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QScreen;

// Full screen by Qt's public scale variable, where the screen's factor cannot be changed at run
// time (platform::screenScaleAvailable() is false): the program starts again, as the same process,
// with QT_SCREEN_SCALE_FACTORS giving the screen z device pixels a window pixel. It costs a new
// start at each switch, and the maze begins again: the trail or the turns made are lost.
namespace app {

// The factor to write: with QT_SCALE_FACTOR at 1, Qt's ratio on a screen is the platform's own
// ratio x the screen's factor, so the ratio now and the factor that gave it tell the platform's.
// Qt 6.8 takes no factor below 1 from the variable; the platform's own ratio above the zoom is the
// one case that needs it.
qreal restartFactor(qreal zoom, qreal ratioNow, qreal factorNow);

// QT_SCREEN_SCALE_FACTORS for the screen at this place in Qt's list, by place: Qt 6.8 does not
// match the X screens' names it gives. The screens before it keep a factor of 1.
QByteArray screenFactorsEntry(int place, qreal factor);

// The arguments of the new start: the maze shown, its language, --fullscreen when asked and
// --programma in the plan mode.
QStringList restartArguments(const QString &program, int number, const QString &file,
                             const QString &languageCode, bool fullScreen, bool plan = false);

// Before the first window: starts again once, or twice at most, when full screen is wanted and the
// screen is not at the full-screen scale; returns when it is, or when no restart is needed.
void settleStartScale(const QScreen &screen, bool fullScreen, const QStringList &arguments);

// Starts the program again in full screen or in the window: QT_SCREEN_SCALE_FACTORS set for full
// screen, given back as the desktop had it for the window. Returns only if the new start fails.
void restartIn(const QScreen &screen, bool fullScreen, const QStringList &arguments);

}  // namespace app
