#include "app/hostaccessible.h"

#include <QAccessibleWidget>

#include "app/fullscreen.h"
#include "window/form/mazeform.h"
#include "window/access/screenaccessible.h"

namespace app {
namespace {

QAccessibleInterface *hostFactory(const QString &, QObject *object)
{
    auto *host = qobject_cast<FullScreenHost *>(object);
    if (!host)
        return nullptr;
    // A window of its own, named by its title as Qt names windows; never a filler.
    return window::inScreenPixels(object, [host] { return new QAccessibleWidget(host, QAccessible::Window); });
}

}  // namespace

void installHostInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory(&hostFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace app
