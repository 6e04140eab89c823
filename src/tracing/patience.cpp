/*
 * Takes one step off the bar's top per bump, reporting exhaustion when less than a step was left.
 */
#include "tracing/patience.h"

namespace tracing {

Patience bump(levels::RectF bar)
{
    if (bar.height >= patienceStep) {
        bar.height -= patienceStep;
        bar.top += patienceStep;
        return {bar, false};
    }
    bar.height = 0;
    return {bar, true};
}

}  // namespace tracing
