#include "platform/fonts.h"

#include <QStringList>
#include <cmath>

namespace platform {

int pixelSizeForPoints(qreal points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont verdana(qreal points, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSizeForPoints(points));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace platform
