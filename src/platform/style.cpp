#include "platform/style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace platform {
namespace {

// Fusion, except that a push button's panel is a flat fill of its palette's button colour, so
// that a red button is RGB(255,0,0) and not Fusion's lightened gradient. Painting it here also
// keeps it out of Fusion's pixmap cache, whose entries are named after each palette and, in Qt 6.4,
// were never forgotten: the memory grew with every level switch. A group box's frame is only its
// outline: Fusion's frame picture also tints the inside, which would darken a yellow panel.
class FlatButtonStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameGroupBox && option) {
            drawGroupBoxOutline(option, painter, widget);
            return;
        }
        if (element != PE_PanelButtonCommand || !option) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QColor colour = option->palette.color(QPalette::Button);
        const bool pressed = option->state & (State_Sunken | State_On);
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(r, pressed ? colour.darker(125) : colour);
        painter->setPen(colour.darker(option->state & State_Enabled ? 175 : 130));
        painter->drawRect(r);
        if (option->state & State_HasFocus) {
            painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1));
            painter->drawRect(r.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

private:
    // Where Fusion puts the frame: below the title, whose height is the larger of the text and
    // the indicator, plus Fusion's margin of 4 pixels.
    void drawGroupBoxOutline(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
    {
        constexpr int titleMargin = 4;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        int top = titleMargin;
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
        const QRect frame = option->rect.adjusted(0, top, -1, -1);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(option->palette.color(QPalette::Window).darker(140));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame);
        painter->restore();
    }
};

}  // namespace

void applyStyle(QApplication &application)
{
    application.setStyle(new FlatButtonStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

}  // namespace platform
