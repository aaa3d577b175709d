#include "app/icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Pixel rows and columns of the gate symbol; a pen centred on row r runs along r + 0.5.
constexpr qreal backEdge = 11.5, topEdge = 9.5, bottomEdge = 38.5, frontTip = 39.5;
constexpr qreal inputRows[] = {17.5, 30.5};
constexpr qreal outputRow = 23.5;
constexpr qreal inputStart = 2, outputEnd = 47;
constexpr qreal strokeWidth = 1.5;

// A D shape: straight back, flat top and bottom, semicircular front.
QPainterPath gateBody()
{
    const qreal radius = (bottomEdge - topEdge) / 2;
    const qreal arcLeft = frontTip - 2 * radius;
    QPainterPath body;
    body.moveTo(backEdge, topEdge);
    body.lineTo(frontTip - radius, topEdge);
    body.arcTo(QRectF(arcLeft, topEdge, 2 * radius, 2 * radius), 90, -180);
    body.lineTo(backEdge, bottomEdge);
    body.closeSubpath();
    return body;
}

QImage drawProgramIcon()
{
    QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);

    const QPen black(Qt::black, strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(black);
    for (qreal row : inputRows)
        p.drawLine(QPointF(inputStart, row), QPointF(backEdge, row));
    p.drawLine(QPointF(frontTip, outputRow), QPointF(outputEnd, outputRow));

    const QPainterPath body = gateBody();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 96, 104, 160));
    p.drawPath(body.translated(0.5, 1.5)); // the shadow shows below the bottom edge

    QLinearGradient shade(backEdge, topEdge, frontTip, bottomEdge);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(0.55, QColor(222, 222, 225));
    shade.setColorAt(1, QColor(206, 206, 211));
    p.setPen(black);
    p.setBrush(shade);
    p.drawPath(body);
    return icon;
}

} // namespace

const QImage& programIcon()
{
    static const QImage icon = drawProgramIcon();
    return icon;
}

QPixmap helpGlyph()
{
    QPixmap glyph(16, 16);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(16, 64, 160), 1));
    p.setBrush(QColor(40, 110, 220));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));

    // The question mark is stroked rather than set in a font: no font to load at start-up.
    QPainterPath hook;
    hook.arcMoveTo(QRectF(5.4, 3.4, 5.2, 5.2), 180);
    hook.arcTo(QRectF(5.4, 3.4, 5.2, 5.2), 180, -240);
    hook.lineTo(8, 9.2);
    hook.lineTo(8, 10.2);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 12.4), 1.15, 1.15);
    return glyph;
}
