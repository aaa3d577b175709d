/*
 * Finds where a slanted lead-in starts by going back from the wire's end at the fixed angle.
 */
#include "pictures/drawingRules.h"

#include <cmath>
#include <numbers>

#include "pictures/gateCells.h"

namespace pictures::rules {

Point leadInStart(const Cell& cell, Pin pin)
{
    constexpr double reach = 35;
    const Point end = wireEnd(cell, pin);
    const double x = pinCentre(cell, pin).x - reach;
    // With the wire ending 5.5 px from the pin's centre, 29.5 px across gives a rise of about 5.2
    // px.
    const double rise = (end.x - x) * std::tan(leadInDegrees * std::numbers::pi / 180);
    return {x, pin == Pin::upperInput ? end.y - rise : end.y + rise};
}

} // namespace pictures::rules
