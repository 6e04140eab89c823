#include "turtlesearch.h"

#include "rules/step.h"
#include "rules/walls.h"
#include "window/text.h"

QStringList search::wallMessages(const levels::LevelDefinition &level, const Route &route)
{
    QStringList messages;
    rules::Pen pen = penStart(level);
    rules::Heading heading = rules::Up;
    for (Move m : route.moves) {
        if (m != Move::Forward) {
            heading = rules::turned(heading, m);
            continue;
        }
        pen = rules::step(pen, heading, rules::Grid{}, [&](std::int16_t x, std::int16_t y) {
                  // One press shows one message, the lowest wall's, however many walls lie there.
                  const std::vector<int> walls = rules::wallsAt(level.muri, x, y);
                  if (!walls.empty())
                      messages << window::text(rules::wallMessage(walls.front()));
                  return !walls.empty();
              }).pen;
    }
    return messages;
}
