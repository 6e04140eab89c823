#pragma once

// The colours and the few look changes the maze window makes, in one place.

#include <QColor>

#include "levels/leveldefinition.h"

class QLabel;
class QRect;
class QWidget;

namespace window::look {

inline constexpr QColor red{255, 0, 0};
inline constexpr QColor yellow{255, 255, 0};
inline constexpr QColor green{0, 255, 0};
inline constexpr QColor darkGreen{0, 128, 0};
inline constexpr QColor blue{0, 0, 255};
inline constexpr QColor siteBlue{0, 0, 192};
inline constexpr QColor white{255, 255, 255};

inline QColor colour(levels::Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

void setForeground(QWidget *control, const QColor &colour);
void setBold(QWidget *control, bool bold);
// A label's text at a size in points, bold or not, in a colour.
void setText(QLabel *label, qreal points, bool bold, const QColor &colour);

// A control placed at a position given in single precision, rounded to whole pixels.
void moveTo(QWidget *control, levels::PointF position);

// A place given as the left-to-right window has it, where it is in a parent laid out right to left:
// the same distance from the parent's right edge as from its left one in the design.
QRect placed(const QWidget *parent, const QRect &designed);
// The same beside a window in its host: mirrored within the host where the window runs right to left.
QRect placed(const QWidget *host, const QRect &designed, const QWidget *window);

}  // namespace window::look
