/*
 * Turns a probe's outcome into the segments to draw and the pen's new place, each stage starting
 * where the one before left the pen.
 */
#include "rules/step.h"

namespace rules::detail {

Step finish(Pen pen, Heading heading, bool hit, Grid grid)
{
    Step result;
    const std::int16_t twoSteps = rules::mul16(grid.passo, 2);
    if (hit) {
        pen = offset(pen, heading, -long{twoSteps});
        result.erase = Segment{pen, offset(pen, heading, twoSteps)};
    }
    // Moving one passo inward before the forward segment cancels that segment, so a step taken at
    // the edge ends where it began.
    switch (heading) {
    case Up:
        if (grid.passo >= pen.y)
            pen.y = rules::add16(pen.y, grid.passo);
        break;
    case Down:
        if (pen.y >= grid.limiteY)
            pen.y = rules::add16(pen.y, -long{grid.passo});
        break;
    case Right:
        if (pen.x >= grid.limiteX)
            pen.x = rules::add16(pen.x, -long{grid.passo});
        break;
    case Left:
        if (grid.passo >= pen.x)
            pen.x = rules::add16(pen.x, grid.passo);
        break;
    }
    result.forward = Segment{pen, offset(pen, heading, grid.passo)};
    result.pen = result.forward.to;
    return result;
}

}  // namespace rules::detail
