#pragma once

#include <QColor>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "levels/leveldefinition.h"

namespace window {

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

// A push button whose touch area can reach a few pixels above and below what it paints, so that a
// finger finds a short button on a large screen. With no margin it is a plain push button.
class TouchButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // Grows the touch area by `margin` pixels above and below the painted button, which stays
    // where it was.
    void setTouchMargin(int margin);
    int touchMargin() const { return m_margin; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    int m_margin = 0;
};

// A direction option that, when asked, takes a press anywhere on its line, not only on its circle
// and the caption's own width.
class OptionLine : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

    void setWholeLine(bool whole) { m_wholeLine = whole; }

protected:
    bool hitButton(const QPoint &pos) const override;

private:
    bool m_wholeLine = false;
};

// The next-maze button: an arrow pointing right, drawn in code.
class NextMazeButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The full-screen switch: four corners pointing out, painted at the screen's resolution.
class FullScreenButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace window
