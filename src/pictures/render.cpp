#include "pictures/render.h"

#include <QPainter>
#include <cmath>
#include <map>
#include <utility>

#include "pictures/gateCells.h"
#include "pictures/inks.h"
#include "pictures/paths.h"

namespace pictures {

namespace {

QPointF toQt(Point p) { return {p.x, p.y}; }

// Ink ends exactly at the listed points, and corners stay square or sharp (QPainter's default
// pen has square caps and bevel joins).
QPen pen(QRgb ink, double width) { return QPen(QColor(ink), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

// A white shape outlined in black. The fill is aliased: an anti-aliased fill would leak partly
// transparent white past the outline's outer edge.
void drawFilled(QPainter& painter, const QPainterPath& shape)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(shape, QColor(white));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(shape, pen(black, outlineWidth));
}

void drawCell(QPainter& painter, const Cell& cell)
{
    const CellGeometry& geometry = geometryOf(cell.kind);
    painter.save();
    painter.translate(cell.origin.x, cell.origin.y);

    drawFilled(painter, outlinePath(geometry.body));
    if (!geometry.secondBackArc.empty())
        painter.strokePath(smoothCurve(geometry.secondBackArc), pen(black, outlineWidth));
    if (geometry.bubble) {
        QPainterPath bubble;
        bubble.addEllipse(toQt(*geometry.bubble), bubbleRadius, bubbleRadius);
        drawFilled(painter, bubble);
    }
    painter.setPen(pen(black, outlineWidth));
    for (const Stub& stub : geometry.stubs)
        painter.drawLine(QLineF(stub.from, stub.y, stub.to, stub.y));
    painter.setPen(pen(black, pinWidth));
    painter.setBrush(Qt::NoBrush);
    for (const Point& pin : geometry.inputPins)
        painter.drawEllipse(toQt(pin), pinRadius, pinRadius);
    painter.drawEllipse(toQt(geometry.outputPin), pinRadius, pinRadius);

    painter.restore();
}

// A route's centre line; a pin stands for the point where the wire ends at it, so the segment
// from the point listed before an input pin is that pin's lead-in.
QPolygonF centreLine(const Picture& picture, const Route& route)
{
    QPolygonF line;
    for (const WirePoint& point : route)
        line << toQt(point.pin ? wireEnd(picture.cells[point.pin->cell], point.pin->pin) : point.at);
    return line;
}

void paint(QPainter& painter, const Picture& picture)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Cell& cell : picture.cells)
        drawCell(painter, cell);
    // Wires last, over the pin rings they end on.
    painter.setPen(pen(wireOlive, wireWidth));
    for (const Wire& wire : picture.wires) {
        painter.drawPolyline(centreLine(picture, wire.route));
        for (const Route& branch : wire.branches)
            painter.drawPolyline(centreLine(picture, branch));
    }
}

QImage draw(const Picture& picture, qreal ratio, QImage::Format format)
{
    QImage image(int(std::ceil(picture.width * ratio)), int(std::ceil(picture.height * ratio)), format);
    image.setDevicePixelRatio(ratio); // the painter draws in the picture's logical pixels
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, picture);
    return image;
}

} // namespace

QImage render(const Picture& picture, qreal ratio)
{
    return draw(picture, ratio, QImage::Format_ARGB32_Premultiplied);
}

const QImage& screenImage(const Picture& picture, qreal ratio)
{
    static std::map<std::pair<const Picture*, qreal>, QImage> cache;
    auto [it, inserted] = cache.try_emplace({&picture, ratio});
    if (inserted)
        it->second = render(picture, ratio);
    return it->second;
}

QImage exportImage(const Picture& picture, int scale)
{
    // 8-bit premultiplied pixels of low coverage lose their ink's RGB on the way to straight alpha.
    QImage image = draw(picture, scale, QImage::Format_RGBA64_Premultiplied).convertToFormat(QImage::Format_RGBA8888);
    image.setDevicePixelRatio(1);
    image.setDotsPerMeterX(exportDotsPerMetre);
    image.setDotsPerMeterY(exportDotsPerMetre);
    return image;
}

} // namespace pictures
