#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <vector>

#include "pictures/gateCells.h"

// The shapes of a picture as Qt paths: the gate cells' curves in a cell's own coordinates,
// and the wires' centre lines in picture coordinates.
namespace pictures {

inline QPointF toQt(Point p) { return {p.x, p.y}; }

// A smooth curve through every given point in order (centripetal Catmull-Rom as cubic
// Béziers), which neither overshoots between unevenly spaced points nor misses any of them.
QPainterPath smoothCurve(const std::vector<Point>& points);

// A closed outline made of its curves in order.
QPainterPath outlinePath(const std::vector<Curve>& curves);

// A route's centre line. A pin stands for the point where the wire ends at it, so the segment
// from the point listed before an input pin is that pin's lead-in.
QPolygonF centreLine(const Picture& picture, const Route& route);

} // namespace pictures
