#include "platform/drawingboard.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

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
    if (m_flattened && !m_layer.isNull())
        layer = m_layer.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
        painter.fillRect(dot, QColor::fromRgba(d.colour));
        return;
    }
    painter.setPen(QPen(QColor::fromRgba(d.colour), d.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(QLineF(d.x1 + 0.5, d.y1 + 0.5, d.x2 + 0.5, d.y2 + 0.5));  // through pixel centres
}

const QImage &DrawingBoard::drawing() const
{
    ensureLayer();
    return m_layer;
}

void DrawingBoard::record(const Drawing &d)
{
    // A hand held still draws the same dot again and again.
    if (!m_drawings.empty() && std::memcmp(&m_drawings.back(), &d, sizeof d) == 0 && qAlpha(d.colour) == 255)
        return;
    if (m_drawings.size() >= maxRecorded)
        compact();
    m_drawings.push_back(d);
}

// Opaque drawings are painted without blending, so of two equal ones the later alone decides
// every pixel they cover: the earlier goes. A trail still too long for the record is left to
// the layer, and the record starts again.
void DrawingBoard::compact()
{
    std::vector<std::uint32_t> order(m_drawings.size());
    std::iota(order.begin(), order.end(), 0u);
    const auto bytes = [this](std::uint32_t i) { return &m_drawings[i]; };
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int c = std::memcmp(bytes(a), bytes(b), sizeof(Drawing));
        return c != 0 ? c < 0 : a > b;  // equal ones latest first
    });
    std::vector<bool> drop(m_drawings.size(), false);
    for (std::size_t k = 1; k < order.size(); ++k)
        if (std::memcmp(bytes(order[k]), bytes(order[k - 1]), sizeof(Drawing)) == 0
            && qAlpha(m_drawings[order[k]].colour) == 255)
            drop[order[k]] = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_drawings.size(); ++i)
        if (!drop[i])
            m_drawings[kept++] = m_drawings[i];
    m_drawings.resize(kept);
    if (m_drawings.size() > maxRecorded / 2) {
        m_drawings.clear();
        m_flattened = true;
    }
}

void DrawingBoard::clear()
{
    m_drawings.clear();
    m_flattened = false;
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
    m_flattened = false;
    m_drawn = {};
}

void DrawingBoard::point(float x, float y, const QColor &colour)
{
    ensureLayer();
    const Drawing d{x, y, x, y, colour.rgba(), static_cast<qint16>(m_drawWidth), false};
    record(d);
    paint(m_layer, d);
    const qreal w = m_drawWidth;
    touched(m_drawWidth == 1 ? QRectF(std::floor(x), std::floor(y), 1, 1) : QRectF(x - w / 2, y - w / 2, w, w));
}

void DrawingBoard::line(float x1, float y1, float x2, float y2)
{
    ensureLayer();
    const Drawing d{x1, y1, x2, y2, m_foreColor.rgba(), static_cast<qint16>(m_drawWidth), true};
    record(d);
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
