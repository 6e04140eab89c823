#include "platform/screenscale.h"

#include <QScreen>
#include <QVariant>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

// The only user of Qt's private high-DPI scaling: Qt 6.4 has no public way to change a screen's
// factor at run time (QT_SCALE_FACTOR is read once, at start).

namespace platform {
namespace {

// Where the factor we set is kept, so that it can be read back.
constexpr const char *scaleProperty = "labirintiScreenScale";

}  // namespace

QSize screenPixels(const QScreen *screen)
{
    return screen->handle() ? screen->handle()->geometry().size() : screen->size();
}

void setScreenScale(QScreen *screen, qreal factor)
{
    if (qFuzzyCompare(screenScale(screen), factor))
        return;
    QHighDpiScaling::setScreenFactor(screen, factor);
    screen->setProperty(scaleProperty, factor);
}

qreal screenScale(const QScreen *screen)
{
    const QVariant factor = screen->property(scaleProperty);
    return factor.isValid() ? factor.toReal() : 1.0;
}

}  // namespace platform
