#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace platform {
namespace {

// Verdana where it is installed, else DejaVu Sans. Chosen once: asking Qt for a family that is
// missing makes it look for fallbacks again for every font, which slows the first window down.
const QStringList &families()
{
    static const QStringList chosen = [] {
        const QString verdana = QStringLiteral("Verdana"), dejaVu = QStringLiteral("DejaVu Sans");
        if (QFontDatabase::hasFamily(verdana))
            return QStringList{verdana};
        if (QFontDatabase::hasFamily(dejaVu))
            return QStringList{dejaVu};
        return QStringList{verdana, dejaVu};
    }();
    return chosen;
}

}  // namespace

int pixelSizeForPoints(qreal points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont verdana(qreal points, bool bold)
{
    QFont font;
    font.setFamilies(families());
    font.setPixelSize(pixelSizeForPoints(points));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace platform
