/*
 * Tests a point against the exit zone and picks the closing message: with a target of 5, 4
 * rotations get the same text as 6.
 */
#include "replay/goal.h"

#include "replay/walls.h"

namespace replay {

bool insideExit(levels::RectF zone, std::int16_t x, std::int16_t y)
{
    return contains(zone, x, y);
}

QString resultText(int rotations, int target)
{
    if (rotations == target)
        return QStringLiteral("GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME");
    return QStringLiteral(
        "GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!");
}

}  // namespace replay
