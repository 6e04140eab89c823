#pragma once

#include <QPixmap>
#include <QString>

#include "rules/classsession.h"

namespace window {

// A child's badge: one of the game's animals on a disc, with a bow of one of nine colours, so
// that a class of 27 has a badge each. The badge's number counts the animals first.
inline constexpr int badgeColours = 9;
inline constexpr int badgeCount = 3 * badgeColours;

// The badge drawn, `size` pixels square at this device pixel ratio.
QPixmap badgePixmap(int badge, int size, qreal devicePixelRatio = 1);
// What the badge is called: "Il cagnolino con il fiocco rosso".
QString badgeName(int badge);
// How the board calls a child: the name, else the badge's.
QString childName(const rules::Child &child);

}  // namespace window
