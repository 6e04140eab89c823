#pragma once

#include <QColor>
#include <QLabel>
#include <QLineF>
#include <QWidget>

#include "levels/leveldefinition.h"

namespace shell {

// A filled rectangle with a thin black border. Its geometry is single precision, as the game's
// arithmetic on it is; the widget covers the nearest whole pixels. It takes no pointer events.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    ShapeControl(const QColor &fill, QWidget *parent);

    levels::RectF area() const { return m_rect; }
    void setArea(levels::RectF area);
    void setTop(float top);
    void setHeight(float height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    levels::RectF m_rect;
};

// A wall: a label without caption, filled with its palette's window colour. It paints its own
// fill rather than asking Qt to fill it, so that the board under it is painted through one plain
// rectangle instead of a region with 24 holes (slower, and a large temporary clip).
class WallControl : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A straight line of a given width between two window points. It takes no pointer events.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(levels::Segment segment, int lineWidth, const QColor &colour, QWidget *parent);

    levels::Segment segment() const { return m_segment; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    levels::Segment m_segment;
    int m_width;
    QColor m_colour;
};

}  // namespace shell
