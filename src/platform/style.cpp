#include "platform/style.h"

#include <QApplication>
#include <QHash>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace platform {
namespace {

// Fusion keeps the pictures of push buttons in QPixmapCache under names that include the
// palette's cache key, and every window gives its buttons palettes of their own: each window
// built added new names, and Qt 6.4 keeps a name even after its picture is dropped, so the memory
// grew with every level switch. One shared palette per set of colours keeps the names few.
const QPalette &sharedPalette(const QPalette &palette)
{
    static QHash<QByteArray, QPalette> palettes;
    QByteArray colours;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QRgba64 c = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba64();
            colours.append(reinterpret_cast<const char *>(&c), sizeof c);
        }
    auto found = palettes.constFind(colours);
    if (found == palettes.constEnd())
        found = palettes.insert(colours, palette);
    return *found;
}

class SharedPaletteStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand && option) {
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                QStyleOptionButton shared(*button);
                shared.palette = sharedPalette(button->palette);
                QProxyStyle::drawPrimitive(element, &shared, painter, widget);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

}  // namespace

void applyStyle(QApplication &application)
{
    application.setStyle(new SharedPaletteStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

}  // namespace platform
