#include "platform/screenscale.h"

#include <QScreen>
#include <QVariant>
#include <QtGlobal>

// The only user of Qt's private high-DPI scaling: Qt 6.4 has no public way to change a screen's
// factor at run time (QT_SCALE_FACTOR is read once, at start). Private API keeps no promise from
// one minor version to the next, so it is used only with the version it was written for; with any
// other, full screen shows the window at its own size in the middle of the screen.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define LABIRINTI_SCREEN_FACTOR 1
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#else
#define LABIRINTI_SCREEN_FACTOR 0
#endif

namespace platform {
namespace {

// Where the factor we set is kept, so that it can be read back.
constexpr const char *scaleProperty = "labirintiScreenScale";

}  // namespace

bool screenScaleAvailable()
{
    return LABIRINTI_SCREEN_FACTOR;
}

QSize screenPixels(const QScreen *screen)
{
#if LABIRINTI_SCREEN_FACTOR
    if (screen->handle())
        return screen->handle()->geometry().size();
#endif
    return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

void setScreenScale(QScreen *screen, qreal factor)
{
    if (qFuzzyCompare(screenScale(screen), factor))
        return;
#if LABIRINTI_SCREEN_FACTOR
    QHighDpiScaling::setScreenFactor(screen, factor);
    screen->setProperty(scaleProperty, factor);
#else
    Q_UNUSED(screen);
#endif
}

qreal screenScale(const QScreen *screen)
{
    const QVariant factor = screen->property(scaleProperty);
    return factor.isValid() ? factor.toReal() : 1.0;
}

}  // namespace platform
