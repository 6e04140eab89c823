/*
 * Works out where a point of a maze control falls on a virtual screen in full screen, and clicks
 * there. The form is found by climbing the control's parents, and the click goes to the native
 * window that holds it.
 */
#include "fullscreendriver.h"

#include <QWidget>

#include "screens.h"
#include "window/form/mazeform.h"

namespace screens {
namespace {

const window::MazeForm *formOf(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (const auto *form = qobject_cast<const window::MazeForm *>(w))
            return form;
    qFatal("not a control of a maze window");
    return nullptr;
}

}  // namespace

QPointF device(const QString &screen, const QWidget *control, QPointF local)
{
    const window::MazeForm *form = formOf(control);
    // Only the control's origin is mapped in whole pixels; adding the local point afterwards keeps
    // its fraction.
    const QPointF window = control == form ? local : QPointF(control->mapTo(form, QPoint(0, 0))) + local;
    return onScreen(pixelsOf(screen), zoomOf(screen), window);
}

QWindow *windowOf(const window::MazeForm &form) { return form.window()->windowHandle(); }

void tap(const QString &screen, const QWidget *control)
{
    click(windowOf(*formOf(control)), device(screen, control, QRectF(control->rect()).center()));
}

}  // namespace screens
