#include "widgets/placement.h"

#include <algorithm>
#include <limits>

namespace widgets {

namespace {

QSize framed(QSize client, const QMargins& frame)
{
    return client.grownBy(frame);
}

// The squared distance from a point to a rectangle (0 inside it).
qint64 distanceSquared(QPoint p, const QRect& r)
{
    const qint64 dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const qint64 dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
}

// The largest zoom up to 1 at which the client area and the frame fit the area. Each side is
// rounded to the nearest pixel at that zoom, hence the half pixel kept free.
qreal fittingZoom(QSize client, const QMargins& frame, const QRect& area)
{
    const qreal across = (area.width() - frame.left() - frame.right() - 0.5) / client.width();
    const qreal down = (area.height() - frame.top() - frame.bottom() - 0.5) / client.height();
    return std::clamp(std::min(across, down), smallestZoom, 1.0);
}

} // namespace

QSize zoomedSize(QSize size, qreal zoom)
{
    return {qRound(size.width() * zoom), qRound(size.height() * zoom)};
}

QPoint ruledPosition(const PlaceRule& rule, QSize client, const QRect& desktop)
{
    if (!rule.centred)
        return rule.fixed;
    // The outer frame is centred by the client size, not its own, so it sits half its borders
    // right of and below the middle.
    return {desktop.x() + (desktop.width() - client.width()) / 2,
            desktop.y() + (desktop.height() - client.height()) / 2};
}

QRect availableAreaFor(const QRect& frame, const QList<QRect>& available)
{
    const QPoint middle = frame.center();
    QRect nearest;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& area : available) {
        const qint64 d = distanceSquared(middle, area);
        if (d < best) {
            best = d;
            nearest = area;
        }
    }
    return nearest;
}

QPoint movedInto(const QRect& frame, const QRect& area)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

Placement place(const PlaceRule& rule, QSize client, const QMargins& frame, const Screens& screens)
{
    const QRect ruled(ruledPosition(rule, client, screens.desktop), framed(client, frame));
    if (screens.available.isEmpty())
        return {ruled.topLeft(), 1};
    const QRect area = availableAreaFor(ruled, screens.available);
    if (area.contains(ruled))
        return {ruled.topLeft(), 1};

    const qreal zoom = fittingZoom(client, frame, area);
    const QSize zoomed = zoomedSize(client, zoom);
    const QRect fitted(ruledPosition(rule, zoomed, screens.desktop), framed(zoomed, frame));
    return {movedInto(fitted, area), zoom};
}

} // namespace widgets
