#pragma once

#include <QFont>

namespace platform {

// Verdana (DejaVu Sans where it is missing) at a size given in points at 96 dpi. The size is set in
// pixels so that text fills the fixed-size window alike on every screen.
QFont verdana(qreal points, bool bold = false);

// 8.25 pt -> 11 px, 9 -> 12, 9.75 -> 13, 12 -> 16, 15.75 -> 21.
int pixelSizeForPoints(qreal points);

}  // namespace platform
