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

// The factor to write: Qt's ratio on a screen is k x the screen's factor (k the platform's ratio x
// QT_SCALE_FACTOR), and a factor written replaces the one the screen had, so the ratio now and the
// factor that gave it tell k.
qreal restartFactor(qreal zoom, qreal ratioNow, qreal factorNow);

// QT_SCREEN_SCALE_FACTORS for one screen: by its name where the variable can hold it, else the
// first screen's factor by place.
QByteArray screenFactorsEntry(const QString &screenName, qreal factor);

// The arguments of the new start: the maze shown, its language, and --fullscreen when asked.
QStringList restartArguments(const QString &program, int number, const QString &file,
                             const QString &languageCode, bool fullScreen);

// Before the first window: starts again once, or twice at most, when full screen is wanted and the
// screen is not at the full-screen scale; returns when it is, or when no restart is needed.
void settleStartScale(const QScreen &screen, bool fullScreen, const QStringList &arguments);

// Starts the program again in full screen or in the window: QT_SCREEN_SCALE_FACTORS set for full
// screen, given back as the desktop had it for the window. Returns only if the new start fails.
void restartIn(const QScreen &screen, bool fullScreen, const QStringList &arguments);

}  // namespace app
