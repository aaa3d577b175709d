#pragma once

#include <QPainterPath>
#include <vector>

#include "pictures/gateCells.h"

// Painter paths of the gate cells' curves, in the cell's own coordinates.
namespace pictures {

// A smooth curve through every given point in order (centripetal Catmull-Rom as cubic
// Béziers), which neither overshoots between unevenly spaced points nor misses any of them.
QPainterPath smoothCurve(const std::vector<Point>& points);

// A closed outline made of its curves in order.
QPainterPath outlinePath(const std::vector<Curve>& curves);

} // namespace pictures
