/*
 * Shrinks the patience bar by one bump; exactly 10 left gives 0, not yet exhausted.
 */
#include "rules/patience.h"

namespace rules {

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

}  // namespace rules
