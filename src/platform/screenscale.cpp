#include "platform/screenscale.h"

#include <QScreen>
#include <QVariant>
#include <QtGlobal>

// The only user of Qt's private high-DPI scaling: Qt has no public way to change a screen's factor
// at run time (QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are read once, at start). Private API
// keeps no promise from one minor version to the next, so it is used only on the minor versions
// where QHighDpiScaling::setScreenFactor was checked, this list; on any other, or built with
// LABIRINTI_SCREEN_FALLBACK, full screen takes the public way: the scale variable at a new start.
#define LABIRINTI_QT_MINOR_CHECKED(minor) (QT_VERSION_MAJOR == 6 && QT_VERSION_MINOR == (minor))
#if !defined(LABIRINTI_SCREEN_FALLBACK) && (LABIRINTI_QT_MINOR_CHECKED(4) || LABIRINTI_QT_MINOR_CHECKED(8))
#define LABIRINTI_SCREEN_FACTOR 1
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#else
#define LABIRINTI_SCREEN_FACTOR 0
#endif

namespace platform {
namespace {

// Qt's ratio on a screen is the platform's own ratio x QT_SCALE_FACTOR x the screen's factor, and
// the screen's factor is the first of: one set at run time, QT_SCREEN_SCALE_FACTORS, the screen's
// DPI. A factor set here replaces the other two, so the one Qt had is kept on the screen, found the
// first time, to be given back.
constexpr const char *ownFactorProperty = "labirintiOwnScreenFactor";
constexpr const char *globalFactorProperty = "labirintiGlobalScreenFactor";

}  // namespace

bool screenScaleAvailable()
{
    return LABIRINTI_SCREEN_FACTOR;
}

QSize screenPixels(const QScreen *screen)
{
#if LABIRINTI_SCREEN_FACTOR
    // A platform with a ratio of its own (Wayland's scale) gives the geometry in its points.
    if (const QPlatformScreen *platform = screen->handle())
        return (QSizeF(platform->geometry().size()) * platform->devicePixelRatio()).toSize();
#endif
    return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

void scaleScreen(QScreen *screen, qreal ratio)
{
#if LABIRINTI_SCREEN_FACTOR
    if (!screen->handle())
        return;
    if (!screen->property(ownFactorProperty).isValid()) {
        // Qt shows the screen's factor only multiplied by the global one, so a known factor set on
        // the screen tells the global one. It is not 1: Qt takes a set factor of 1 for none at all
        // and goes on using the DPI's.
        constexpr qreal probe = 2;
        const qreal own = QHighDpiScaling::factor(screen);
        QHighDpiScaling::setScreenFactor(screen, probe);
        const qreal global = QHighDpiScaling::factor(screen) / probe;
        screen->setProperty(globalFactorProperty, global);
        screen->setProperty(ownFactorProperty, own / global);
    }
    const qreal global = screen->property(globalFactorProperty).toReal();
    QHighDpiScaling::setScreenFactor(screen, ratio / (global * screen->handle()->devicePixelRatio()));
#else
    Q_UNUSED(screen);
    Q_UNUSED(ratio);
#endif
}

void restoreScreen(QScreen *screen)
{
#if LABIRINTI_SCREEN_FACTOR
    const QVariant own = screen->property(ownFactorProperty);
    if (own.isValid() && screen->handle())
        QHighDpiScaling::setScreenFactor(screen, own.toReal());
#else
    Q_UNUSED(screen);
#endif
}

}  // namespace platform
