/*
 * Converts the points of gate outlines and wires into Qt paths and polygons. outlinePath joins
 * line, smooth and arc stretches into one closed path, smoothCurve makes an open one, and
 * centreLine resolves a wire's pins. Each stretch continues from the path's current position, so
 * its first point must be where the previous one ended.
 */
#include "pictures/paths.h"

#include <QLineF>
#include <cmath>
#include <numbers>

namespace pictures {

namespace {

// A centripetal Catmull-Rom spline as cubic Béziers, one for each pair of neighbours, passing
// through every point. Neighbouring points must differ, since their distance becomes a divisor.
// With fewer than two points nothing is added.
void appendSmooth(QPainterPath& path, const std::vector<Point>& points)
{
    const auto n = points.size();
    const auto at = [&](std::size_t i) { return toQt(points[i]); };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF p1 = at(i), p2 = at(i + 1);
        // Mirrored neighbours at the ends make the end tangents follow the end chords.
        const QPointF p0 = i > 0 ? at(i - 1) : 2 * p1 - p2;
        const QPointF p3 = i + 2 < n ? at(i + 2) : 2 * p2 - p1;
        const double d0 = std::sqrt(QLineF(p0, p1).length());
        const double d1 = std::sqrt(QLineF(p1, p2).length());
        const double d2 = std::sqrt(QLineF(p2, p3).length());
        // Tangents at p1 and p2, scaled to this segment; a third of each gives the Bézier control
        // points. With equal spacing t1 is simply (p2 - p0) / 2.
        const QPointF t1 = d1 * ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1);
        const QPointF t2 = d1 * ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2);
        path.cubicTo(p1 + t1 / 3, p2 - t2 / 3, p2);
    }
}

// Angle of p seen from c, in degrees as QPainterPath::arcTo counts them (counter-clockwise on screen).
double angleOf(QPointF c, QPointF p) { return std::atan2(c.y() - p.y(), p.x() - c.x()) * 180 / std::numbers::pi; }

// Adding 720 makes a difference of two angles positive before fmod, which keeps the sign of its
// argument: -90 becomes 270.
double wrap360(double degrees) { return std::fmod(degrees + 720, 360); }

// The arc of the circle through a, b and c, from a through b to c.
void appendArc(QPainterPath& path, QPointF a, QPointF b, QPointF c)
{
    // Zero when the three points lie on one line; they must not, as the centre is divided by it.
    const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    const auto sq = [](QPointF p) { return p.x() * p.x() + p.y() * p.y(); };
    const QPointF centre((sq(a) * (b.y() - c.y()) + sq(b) * (c.y() - a.y()) + sq(c) * (a.y() - b.y())) / d,
                         (sq(a) * (c.x() - b.x()) + sq(b) * (a.x() - c.x()) + sq(c) * (b.x() - a.x())) / d);
    const double radius = QLineF(centre, a).length();
    const double start = angleOf(centre, a);
    const double sweepToC = wrap360(angleOf(centre, c) - start);
    const double sweepToB = wrap360(angleOf(centre, b) - start);
    // Goes counter-clockwise if b comes before c that way, otherwise clockwise. For the AND front,
    // a is at 90 degrees, sweepToC is 180 and sweepToB 270, so the sweep is 180 - 360 = -180,
    // through the rightmost point.
    const double sweep = sweepToB < sweepToC ? sweepToC : sweepToC - 360;
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start, sweep);
}

} // namespace

// Needs at least one point, because front() is read unchecked.
QPainterPath smoothCurve(const std::vector<Point>& points)
{
    QPainterPath path(toQt(points.front()));
    appendSmooth(path, points);
    return path;
}

QPainterPath outlinePath(const std::vector<Curve>& curves)
{
    QPainterPath path(toQt(curves.front().points.front()));
    for (const Curve& curve : curves) {
        switch (curve.shape) {
        case Shape::lines:
            // Starts at 1 because the path already stands on the first point.
            for (std::size_t i = 1; i < curve.points.size(); ++i)
                path.lineTo(toQt(curve.points[i]));
            break;
        case Shape::smooth: appendSmooth(path, curve.points); break;
        case Shape::arc:
            appendArc(path, toQt(curve.points[0]), toQt(curve.points[1]), toQt(curve.points[2]));
            break;
        }
    }
    path.closeSubpath();
    return path;
}

// A point with a pin takes its place from wireEnd and its own coordinates are ignored. The pin's
// cell index must be valid in this picture's list.
QPolygonF centreLine(const Picture& picture, const Route& route)
{
    QPolygonF line;
    for (const WirePoint& point : route)
        line << toQt(point.pin ? wireEnd(picture.cells[point.pin->cell], point.pin->pin) : point.at);
    return line;
}

} // namespace pictures
