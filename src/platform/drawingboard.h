#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <vector>

namespace platform {

// A picture box: its background picture, a persistent drawing layer over it, its children above.
// Drawings survive repaints; each operation repaints only the rectangle it touched.
class DrawingBoard : public QWidget {
    Q_OBJECT
public:
    explicit DrawingBoard(QWidget *parent = nullptr);

    void setBackground(const QPixmap &picture);

    void clear();                                      // every drawing goes; the background stays
    void point(float x, float y, const QColor &colour);  // a dot of the draw width centred on (x, y)
    void line(float x1, float y1, float x2, float y2);   // in the foreground colour and draw width

    void setForeColor(const QColor &colour) { m_foreColor = colour; }
    QColor foreColor() const { return m_foreColor; }
    void setDrawWidth(int width) { m_drawWidth = width < 1 ? 1 : width; }
    int drawWidth() const { return m_drawWidth; }

    // Lets go of the background and the drawing layer, for a board hidden for good: at a fine
    // ratio each weighs about 12 MB, and the next board should not be made beside them.
    void releasePixels();

    // Keeps the drawings at the resolution of the screen the board is now shown on.
    void followScreen();

    // A dot drawn since the last clear, in board pixels, as point() drew it.
    struct Dot {
        QPointF at;
        QColor colour;
        int width = 1;
    };
    // The dots drawn since the last clear that the record still holds (a trail longer than the
    // record keeps its latest), without the lines.
    std::vector<Dot> dots() const;

    // Inner size in board pixels; the board has no border, so it equals the outer size.
    float scaleWidth() const { return static_cast<float>(width()); }
    float scaleHeight() const { return static_cast<float>(height()); }

    // The drawing layer at the device pixel ratio; transparent where nothing was drawn.
    const QImage &drawing() const;
    // The bytes of pixels the drawing layer holds now.
    std::size_t layerBytes() const;
    // The drawn colour at a board pixel (transparent if none), whatever the device pixel ratio.
    QColor drawnAt(int x, int y) const;

    // How many drawings are kept to be drawn again at another resolution: at most maxRecorded.
    static constexpr std::size_t maxRecorded = 16384;
    std::size_t recordedDrawings() const { return m_drawings.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What was drawn since the last clear, in board pixels: a change of resolution paints it
    // afresh, so the drawings stay sharp on any screen and exact when the window comes back.
    // Packed without padding, so that equal drawings compare equal byte for byte.
    struct Drawing {
        float x1, y1, x2, y2;
        QRgb colour;
        qint16 width;
        bool isLine;
        bool padding = false;
    };
    // The layer in tiles of tileSide board pixels, each made on its first drawing: a trail costs
    // the tiles it crosses, not the whole board at the screen's resolution (12 MB at 4K).
    static constexpr int tileSide = 64;
    struct Tile {
        QRect pixels;  // in device pixels: the board pixels it covers, rounded outwards
        QImage image;  // null until drawn on
    };
    void ensureLayer() const;
    const QImage &whole() const;  // the tiles as they are, in one image
    void paint(const Drawing &drawing) const;
    void paintTile(Tile &tile, const Drawing &drawing) const;
    QRect tilesUnder(const QRectF &area) const;  // the tiles' columns and rows under board pixels
    // The drawn tiles among `cells` copied into `image`, whose top-left is device pixel `origin`.
    void joinTiles(QImage &image, QPoint origin, const QRect &cells) const;
    Tile &tileAt(int column, int row) const { return m_tiles[std::size_t(row * m_columns + column)]; }
    void touched(const QRectF &area);
    void record(const Drawing &drawing);
    void compact();

    static_assert(sizeof(Drawing) == 24);
    std::vector<Drawing> m_drawings;
    // The drawings older than the record live only in the layer: set when a trail outgrew the
    // record, so a change of resolution scales them instead of drawing them afresh.
    bool m_flattened = false;

    QPixmap m_background;
    // Made on the first drawing: a board never drawn on costs no memory for it.
    mutable std::vector<Tile> m_tiles;
    mutable int m_columns = 0, m_rows = 0;
    mutable qreal m_ratio = 0;  // the layer's device pixel ratio; 0 while there is none
    mutable QImage m_whole;     // drawing()'s copy of the layer in one image
    QRect m_drawn;  // what was drawn since the last clear, in board pixels
    QColor m_foreColor = Qt::black;
    int m_drawWidth = 1;
};

}  // namespace platform
