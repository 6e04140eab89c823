#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace platform {
namespace {

// Verdana where it is installed, else DejaVu Sans (which also draws and joins Arabic); then
// WenQuanYi Micro Hei for the Chinese characters that the first lacks, where it is installed. Qt
// takes a glyph from the first family that has it, so Latin text is drawn as without the second.
// Chosen once: asking Qt for a family that is missing makes it look for fallbacks again for every
// font, which slows the first window down.
const QStringList &families()
{
    static const QStringList chosen = [] {
        const QString verdana = QStringLiteral("Verdana"), dejaVu = QStringLiteral("DejaVu Sans");
        const QString chinese = QStringLiteral("WenQuanYi Micro Hei");
        QStringList list;
        if (QFontDatabase::hasFamily(verdana))
            list = {verdana};
        else if (QFontDatabase::hasFamily(dejaVu))
            list = {dejaVu};
        else
            list = {verdana, dejaVu};
        if (QFontDatabase::hasFamily(chinese))
            list << chinese;
        return list;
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
