#include "widgets/bevel.h"

#include <QPainter>
#include <QPalette>

namespace widgets {

void drawEdge(QPainter& painter, const QRect& rect, const QList<EdgeRing>& rings)
{
    const qreal ratio = painter.device()->devicePixelRatio();
    const auto device = [ratio](int logical) { return qRound(logical * ratio); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(1 / ratio, 1 / ratio);
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    for (int i = 0; i < rings.size() && 2 * i < w && 2 * i < h; ++i) {
        const int left = device(x + i), innerLeft = device(x + i + 1);
        const int top = device(y + i), innerTop = device(y + i + 1);
        const int innerRight = device(x + w - 1 - i), right = device(x + w - i);
        const int innerBottom = device(y + h - 1 - i), bottom = device(y + h - i);
        painter.fillRect(QRect(left, top, innerRight - left, innerTop - top), rings[i].topLeft);
        painter.fillRect(QRect(left, top, innerLeft - left, innerBottom - top), rings[i].topLeft);
        painter.fillRect(QRect(left, innerBottom, right - left, bottom - innerBottom), rings[i].bottomRight);
        painter.fillRect(QRect(innerRight, top, right - innerRight, bottom - top), rings[i].bottomRight);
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
    return {{dark, light}, {light, dark}};
}

} // namespace widgets
