/*
 * Paints widget edges as nested rings, each with one colour for its top and left sides and another
 * for its bottom and right. The palette functions build the ring lists, outermost first, and
 * drawEdge fills them inwards on whole device pixels.
 */
#include "widgets/bevel.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace widgets {

void drawEdge(QPainter& painter, const QRect& rect, const QList<EdgeRing>& rings, qreal zoom)
{
    const qreal ratio = painter.device()->devicePixelRatio();
    const auto device = [ratio](qreal logical) { return qRound(logical * ratio); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Cancels the device pixel ratio, so the integer rectangles below are in device pixels.
    painter.scale(1 / ratio, 1 / ratio);
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // The outer edges of ring i lie i rings in; each ring is a device pixel wide at least.
    int left = device(x), top = device(y), right = device(x + w), bottom = device(y + h);
    for (int i = 0; i < rings.size() && 2 * i < w && 2 * i < h; ++i) {
        const qreal in = (i + 1) * zoom;
        // At ratio 1.5 and zoom 1, from x = 0, the first ring's left side runs from 0 to 2 and the
        // second's from 2 to 3.
        const int innerLeft = std::max(left + 1, device(x + in)), innerTop = std::max(top + 1, device(y + in));
        const int innerRight = std::min(right - 1, device(x + w - in));
        const int innerBottom = std::min(bottom - 1, device(y + h - in));
        if (innerLeft > innerRight || innerTop > innerBottom)
            break;
        // The upper strips stop at the inner right and bottom edges and the lower ones run full
        // length, so the top right and bottom left corners take the bottomRight colour.
        painter.fillRect(QRect(left, top, innerRight - left, innerTop - top), rings[i].topLeft);
        painter.fillRect(QRect(left, top, innerLeft - left, innerBottom - top), rings[i].topLeft);
        painter.fillRect(QRect(left, innerBottom, right - left, bottom - innerBottom), rings[i].bottomRight);
        painter.fillRect(QRect(innerRight, top, right - innerRight, bottom - top), rings[i].bottomRight);
        left = innerLeft, top = innerTop, right = innerRight, bottom = innerBottom;
    }
    painter.restore();
}

QList<EdgeRing> sunkenEdge(const QPalette& palette)
{
    return {{palette.color(QPalette::Dark), palette.color(QPalette::Light)},
            {palette.color(QPalette::Shadow), palette.color(QPalette::Midlight)}};
}

QList<EdgeRing> bevel(const QPalette& palette, bool lowered, int width)
{
    const QColor dark = palette.color(QPalette::Dark), light = palette.color(QPalette::Light);
    return QList<EdgeRing>(width, lowered ? EdgeRing{dark, light} : EdgeRing{light, dark});
}

QList<EdgeRing> etchedEdge(const QPalette& palette)
{
    const QColor dark = palette.color(QPalette::Dark), light = palette.color(QPalette::Light);
    // The inner ring swaps the outer one's colours, so the edge looks like a groove.
    return {{dark, light}, {light, dark}};
}

} // namespace widgets
