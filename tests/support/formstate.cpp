/*
 * Writes a maze window out as text, so that a test can compare two windows as plain string lists.
 * The list opens with the caption and the game's variables, goes on with one line for each named
 * widget, and ends with a digest of the board's drawing. The widget lines are sorted, so the order
 * in which controls were created makes no difference.
 */
#include "formstate.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>

#include "platform/drawingboard.h"
#include "window/form/controls.h"
#include "window/form/mazeform.h"

namespace formstate {
namespace {

QString rectText(QRect r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The object name comes first in the line, which is what the later sort goes by. isHidden looks at
// the control itself and not its parents, so a child of a window not yet shown still reads "shown"
// unless it was hidden on its own account.
QString controlLine(const QWidget *w)
{
    QString line = QStringLiteral("%1 %2 %3 %4 fg=%5 bg=%6 px=%7 bold=%8")
                       .arg(w->objectName(), w->isHidden() ? u"hidden" : u"shown",
                            w->isEnabled() ? u"enabled" : u"disabled", rectText(w->geometry()),
                            w->palette().color(QPalette::WindowText).name(), w->palette().color(QPalette::Button).name())
                       .arg(w->font().pixelSize())
                       .arg(w->font().bold());
    // Each cast gives null for a widget of another class, so a line carries only the extras that
    // its own control has.
    if (auto *label = qobject_cast<const QLabel *>(w))
        line += QStringLiteral(" text=") + label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        line += QStringLiteral(" text=") + button->text() + QStringLiteral(" checked=%1").arg(button->isChecked());
    if (auto *frame = qobject_cast<const QGroupBox *>(w))
        line += QStringLiteral(" title=") + frame->title();
    // The geometry above is in whole pixels; the area adds the shape's own figures, so a change
    // too small to move the rectangle can still show in the line.
    if (auto *shape = qobject_cast<const window::ShapeControl *>(w)) {
        const levels::RectF a = shape->area();
        line += QStringLiteral(" area=%1,%2 %3x%4").arg(a.left).arg(a.top).arg(a.width).arg(a.height);
    }
    return line;
}

}  // namespace

int drawnPixels(const window::MazeForm &form)
{
    const QImage &layer = form.Picture1->drawing();
    int count = 0;
    // An empty image has width and height 0 and counts 0. A half transparent pixel counts as much
    // as a solid one.
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            count += qAlpha(layer.pixel(x, y)) != 0;
    return count;
}

QStringList describe(const window::MazeForm &form)
{
    QStringList lines;
    lines << QStringLiteral("caption ") + form.windowTitle();
    lines << QStringLiteral("variables passo=%1 indice=%2 posizione=%3 %4 %5 penna=%6,%7 limiti=%8,%9 urto=%10 sonda=%11")
                 .arg(form.passo).arg(form.indice).arg(form.posizione)
                 .arg(form.sequenzaOraria, form.sequenzaAntioraria)
                 .arg(form.xPenna).arg(form.yPenna).arg(form.limiteX).arg(form.limiteY).arg(form.urto).arg(form.sonda);
    QStringList controls;
    // The search goes through children at every depth. Widgets without a name, and those Qt names
    // itself with "qt_", are left out, as they are not controls of the form.
    for (const QWidget *w : form.findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            controls << controlLine(w);
    controls.sort();
    lines << controls;

    // The drawing: which pixels carry which colour, independent of whether the layer exists yet.
    const QImage &layer = form.Picture1->drawing();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (const QRgb p = layer.pixel(x, y); qAlpha(p) != 0) {
                // Place and colour both go into the digest, so the same colours drawn elsewhere
                // give another result. Transparent pixels add nothing, which makes an empty layer
                // and a wholly transparent one equal.
                const int entry[3] = {x, y, static_cast<int>(p)};
                hash.addData(QByteArrayView(reinterpret_cast<const char *>(entry), sizeof entry));
            }
    lines << QStringLiteral("drawing %1 pixels %2 width=%3 fore=%4")
                 .arg(drawnPixels(form))
                 .arg(QString::fromLatin1(hash.result().toHex()))
                 .arg(form.Picture1->drawWidth())
                 .arg(form.Picture1->foreColor().name());
    return lines;
}

}  // namespace formstate
