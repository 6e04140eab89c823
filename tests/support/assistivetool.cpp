/*
 * Switches accessibility on or off in Qt's platform plugin through private headers, and aborts the
 * test program if the platform offers none.
 */
#include "assistivetool.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace assistive {

void setListening(bool on)
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        qFatal("the platform has no accessibility");
    platform->setActive(on);
}

}  // namespace assistive
