#include "platform/drawingboard.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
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
    const int columns = (width() + tileSide - 1) / tileSide, rows = (height() + tileSide - 1) / tileSide;
    if (m_ratio > 0 && qFuzzyCompare(m_ratio, ratio) && columns == m_columns && rows == m_rows)
        return;
    // Drawings older than the record live only in the layer: scaled to the new resolution.
    QImage flattened;
    if (m_flattened && m_ratio > 0)
        flattened = whole().scaled((QSizeF(size()) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_whole = QImage();
    m_ratio = ratio;
    m_columns = columns;
    m_rows = rows;
    m_tiles.assign(std::size_t(columns * rows), Tile{});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRectF board(c * tileSide, r * tileSide, tileSide, tileSide);
            Tile &tile = tileAt(c, r);
            tile.pixels = QRectF(board.topLeft() * ratio, board.size() * ratio).toAlignedRect();
            if (!flattened.isNull())
                tile.image = flattened.copy(tile.pixels);
        }
    // Keep what was drawn across a change of screen, drawn again at the new resolution.
    for (const Drawing &d : m_drawings)
        paint(d);
}

QRect DrawingBoard::tilesUnder(const QRectF &area) const
{
    const QRect cells(QPoint(int(std::floor(area.left() / tileSide)), int(std::floor(area.top() / tileSide))),
                      QPoint(int(std::floor(area.right() / tileSide)), int(std::floor(area.bottom() / tileSide))));
    return cells & QRect(0, 0, m_columns, m_rows);
}

void DrawingBoard::paint(const Drawing &d) const
{
    // What the drawing may touch, with a pixel to spare: a wide line's square caps included.
    const qreal reach = d.width + 1;
    const QRectF area = QRectF(QPointF(d.x1, d.y1), QPointF(d.x2, d.y2)).normalized().adjusted(-reach, -reach, reach + 1, reach + 1);
    const QRect cells = tilesUnder(area);
    for (int r = cells.top(); r <= cells.bottom(); ++r)
        for (int c = cells.left(); c <= cells.right(); ++c)
            paintTile(tileAt(c, r), d);
}

void DrawingBoard::paintTile(Tile &tile, const Drawing &d) const
{
    if (tile.image.isNull()) {
        tile.image = QImage(tile.pixels.size(), QImage::Format_ARGB32_Premultiplied);
        tile.image.fill(Qt::transparent);
    }
    m_whole = QImage();
    // The whole layer's transform, moved to this tile: every tile agrees on the pixels they share.
    QPainter painter(&tile.image);
    painter.translate(-tile.pixels.topLeft());
    painter.scale(m_ratio, m_ratio);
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
    return whole();
}

const QImage &DrawingBoard::whole() const
{
    if (m_whole.isNull()) {
        m_whole = QImage((QSizeF(size()) * m_ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_whole.fill(Qt::transparent);
        joinTiles(m_whole, QPoint(0, 0), QRect(0, 0, m_columns, m_rows));
        m_whole.setDevicePixelRatio(m_ratio);
    }
    return m_whole;
}

void DrawingBoard::joinTiles(QImage &image, QPoint origin, const QRect &cells) const
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int r = cells.top(); r <= cells.bottom(); ++r)
        for (int c = cells.left(); c <= cells.right(); ++c) {
            const Tile &tile = tileAt(c, r);
            if (!tile.image.isNull())
                painter.drawImage(tile.pixels.topLeft() - origin, tile.image);
        }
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
    for (Tile &tile : m_tiles)
        tile.image = QImage();
    m_whole = QImage();
    update(m_drawn);
    m_drawn = {};
}

void DrawingBoard::releasePixels()
{
    m_background = QPixmap();
    m_tiles.clear();
    m_columns = m_rows = 0;
    m_ratio = 0;
    m_whole = QImage();
    m_drawings.clear();
    m_flattened = false;
    m_drawn = {};
}

void DrawingBoard::point(float x, float y, const QColor &colour)
{
    ensureLayer();
    const Drawing d{x, y, x, y, colour.rgba(), static_cast<qint16>(m_drawWidth), false};
    record(d);
    paint(d);
    const qreal w = m_drawWidth;
    touched(m_drawWidth == 1 ? QRectF(std::floor(x), std::floor(y), 1, 1) : QRectF(x - w / 2, y - w / 2, w, w));
}

std::vector<DrawingBoard::Dot> DrawingBoard::dots() const
{
    std::vector<Dot> out;
    for (const Drawing &d : m_drawings)
        if (!d.isLine)
            out.push_back({QPointF(d.x1, d.y1), QColor::fromRgba(d.colour), d.width});
    return out;
}

void DrawingBoard::line(float x1, float y1, float x2, float y2)
{
    ensureLayer();
    const Drawing d{x1, y1, x2, y2, m_foreColor.rgba(), static_cast<qint16>(m_drawWidth), true};
    record(d);
    paint(d);
    const QLineF segment(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5);
    const qreal margin = m_drawWidth + 1;
    touched(QRectF(segment.p1(), segment.p2()).normalized().adjusted(-margin, -margin, margin, margin));
}

std::size_t DrawingBoard::layerBytes() const
{
    std::size_t bytes = 0;
    for (const Tile &tile : m_tiles)
        bytes += std::size_t(tile.image.sizeInBytes());
    return bytes;
}

QColor DrawingBoard::drawnAt(int x, int y) const
{
    if (m_ratio <= 0 || !rect().contains(x, y))
        return Qt::transparent;
    const Tile &tile = tileAt(x / tileSide, y / tileSide);
    if (tile.image.isNull())
        return Qt::transparent;
    // The device pixel under the board pixel's centre: at a fractional ratio the one under its
    // corner may mostly belong to the pixel before.
    const QPoint pixel(static_cast<int>((x + 0.5) * m_ratio), static_cast<int>((y + 0.5) * m_ratio));
    if (!tile.pixels.contains(pixel))
        return Qt::transparent;
    return tile.image.pixelColor(pixel - tile.pixels.topLeft());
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
    if (drawn.isEmpty())
        return;
    // The tiles under the area are put together, at their device pixels, into one piece of the
    // layer, drawn as the layer was when it was one image: the same source rectangle at the same
    // fraction of a device pixel. Drawn one by one at fractional places, the tiles fell a device
    // row apart from it under Qt's scaled drawing (Qt 6.8), or left a seam row to neither tile.
    const QRect cells = tilesUnder(QRectF(drawn).adjusted(0, 0, -1, -1));
    QRect pixels;
    bool any = false;
    for (int r = cells.top(); r <= cells.bottom(); ++r)
        for (int c = cells.left(); c <= cells.right(); ++c) {
            pixels |= tileAt(c, r).pixels;
            any = any || !tileAt(c, r).image.isNull();
        }
    if (!any)
        return;
    QImage piece(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    joinTiles(piece, pixels.topLeft(), cells);
    painter.drawImage(QRectF(drawn), piece,
                      QRectF(QPointF(drawn.topLeft()) * m_ratio - QPointF(pixels.topLeft()), QSizeF(drawn.size()) * m_ratio));
}

void DrawingBoard::followScreen()
{
    if (m_ratio > 0)
        ensureLayer();
    update();
}

void DrawingBoard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_ratio > 0)
        ensureLayer();
}

void DrawingBoard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal && m_ratio > 0)
        ensureLayer();
}

}  // namespace platform
