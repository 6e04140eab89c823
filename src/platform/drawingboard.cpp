#include "platform/drawingboard.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

DrawingBoard::DrawingBoard(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingBoard::setBackground(const QPixmap &picture)
{
    m_background = picture;
    update();
}

void DrawingBoard::ensureLayer() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_layer.size() == pixels && qFuzzyCompare(m_layer.devicePixelRatio(), ratio))
        return;
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    layer.setDevicePixelRatio(ratio);
    // Keep what was drawn across a change of screen, drawn again at the new resolution.
    for (const Drawing &d : m_drawings)
        paint(layer, d);
    m_layer = layer;
}

void DrawingBoard::paint(QImage &layer, const Drawing &d) const
{
    QPainter painter(&layer);
    if (!d.isLine) {
        // Width 1 is the one pixel whose corner is (x, y); wider dots are centred on the point.
        const qreal w = d.width;
        const QRectF dot = d.width == 1 ? QRectF(std::floor(d.x1), std::floor(d.y1), 1, 1)
                                        : QRectF(d.x1 - w / 2, d.y1 - w / 2, w, w);
        painter.fillRect(dot, d.colour);
        return;
    }
    painter.setPen(QPen(d.colour, d.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(QLineF(d.x1 + 0.5, d.y1 + 0.5, d.x2 + 0.5, d.y2 + 0.5));  // through pixel centres
}

const QImage &DrawingBoard::drawing() const
{
    ensureLayer();
    return m_layer;
}

void DrawingBoard::clear()
{
    m_drawings.clear();
    // Only what was drawn needs wiping and repainting.
    if (m_drawn.isEmpty())
        return;
    m_layer.fill(Qt::transparent);
    update(m_drawn);
    m_drawn = {};
}

void DrawingBoard::releasePixels()
{
    m_background = QPixmap();
    m_layer = QImage();
    m_drawings.clear();
    m_drawn = {};
}

void DrawingBoard::point(float x, float y, const QColor &colour)
{
    ensureLayer();
    const Drawing d{false, x, y, x, y, colour, m_drawWidth};
    m_drawings.push_back(d);
    paint(m_layer, d);
    const qreal w = m_drawWidth;
    touched(m_drawWidth == 1 ? QRectF(std::floor(x), std::floor(y), 1, 1) : QRectF(x - w / 2, y - w / 2, w, w));
}

void DrawingBoard::line(float x1, float y1, float x2, float y2)
{
    ensureLayer();
    const Drawing d{true, x1, y1, x2, y2, m_foreColor, m_drawWidth};
    m_drawings.push_back(d);
    paint(m_layer, d);
    const QLineF segment(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5);
    const qreal margin = m_drawWidth + 1;
    touched(QRectF(segment.p1(), segment.p2()).normalized().adjusted(-margin, -margin, margin, margin));
}

QColor DrawingBoard::drawnAt(int x, int y) const
{
    if (m_layer.isNull())
        return Qt::transparent;
    const qreal ratio = m_layer.devicePixelRatio();
    // The device pixel under the board pixel's centre: at a fractional ratio the one under its
    // corner may mostly belong to the pixel before.
    const QPoint pixel(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
    if (!m_layer.rect().contains(pixel))
        return Qt::transparent;
    return m_layer.pixelColor(pixel);
}

void DrawingBoard::touched(const QRectF &area)
{
    const QRect pixels = area.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
    m_drawn |= pixels;
    update(pixels);
}

void DrawingBoard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    if (m_background.isNull())
        painter.fillRect(area, palette().window());
    else
        painter.drawPixmap(area, m_background, QRectF(QPointF(area.topLeft()) * m_background.devicePixelRatio(),
                                                      QSizeF(area.size()) * m_background.devicePixelRatio()).toRect());
    // The layer is blended only where something was drawn: elsewhere it is all transparent.
    const QRect drawn = area & m_drawn;
    if (!drawn.isEmpty())
        painter.drawImage(QRectF(drawn), m_layer,
                          QRectF(QPointF(drawn.topLeft()) * m_layer.devicePixelRatio(),
                                 QSizeF(drawn.size()) * m_layer.devicePixelRatio()));
}

void DrawingBoard::followScreen()
{
    if (!m_layer.isNull())
        ensureLayer();
    update();
}

void DrawingBoard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_layer.isNull())
        ensureLayer();
}

void DrawingBoard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal && !m_layer.isNull())
        ensureLayer();
}

}  // namespace platform
