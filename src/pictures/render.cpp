#include "pictures/render.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

#include "pictures/gateCells.h"
#include "pictures/inks.h"
#include "pictures/paths.h"

namespace pictures {

namespace {

// Ink ends exactly at the listed points, and corners stay square or sharp (QPainter's default
// pen has square caps and bevel joins).
QPen pen(QRgb ink, double width)
{
    return QPen(QColor(ink), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// A white shape outlined in black. The fill is aliased: an anti-aliased fill would leak partly
// transparent white past the outline's outer edge.
void drawFilled(QPainter& painter, const QPainterPath& shape)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(shape, QColor(white));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(shape, pen(black, outlineWidth));
}

// A pin's 1 px ring as the area between two circles. Stroked with a 1 px pen, QPainter would
// draw it with its fast thin-line drawer, which is not anti-aliased by covered area and not
// the same at every position.
void addRing(QPainterPath& path, Point centre)
{
    path.addEllipse(toQt(centre), pinRadius + pinWidth / 2, pinRadius + pinWidth / 2);
    path.addEllipse(toQt(centre), pinRadius - pinWidth / 2, pinRadius - pinWidth / 2);
}

// Positions in picture coordinates are rounded to 1/1024 px, so that a sum meant to land on a
// pixel edge (an origin plus an offset in the cell) lands there exactly, and a cell placed whole
// pixels further away covers its pixels exactly alike.
double snapped(double position) { return std::round(position * 1024) / 1024; }

QPointF snapped(QPointF p) { return {snapped(p.x()), snapped(p.y())}; }

QPolygonF snapped(QPolygonF line)
{
    for (QPointF& p : line)
        p = snapped(p);
    return line;
}

// A path of a cell, moved from the cell's own coordinates into the picture's.
QPainterPath placed(QPainterPath path, Point origin)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        path.setElementPositionAt(i, snapped(e.x + origin.x), snapped(e.y + origin.y));
    }
    return path;
}

void drawCell(QPainter& painter, const Cell& cell)
{
    const CellGeometry& geometry = geometryOf(cell.kind);
    drawFilled(painter, placed(outlinePath(geometry.body), cell.origin));
    if (!geometry.secondBackArc.empty())
        painter.strokePath(placed(smoothCurve(geometry.secondBackArc), cell.origin), pen(black, outlineWidth));
    if (geometry.bubble) {
        QPainterPath bubble;
        bubble.addEllipse(toQt(*geometry.bubble), bubbleRadius, bubbleRadius);
        drawFilled(painter, placed(bubble, cell.origin));
    }
    QPainterPath stubs;
    for (const Stub& stub : geometry.stubs) {
        stubs.moveTo(stub.from, stub.y);
        stubs.lineTo(stub.to, stub.y);
    }
    painter.strokePath(placed(stubs, cell.origin), pen(black, outlineWidth));
    QPainterPath pins;
    for (const Point& pin : geometry.inputPins)
        addRing(pins, pin);
    addRing(pins, geometry.outputPin);
    painter.fillPath(placed(pins, cell.origin), QColor(black));
}

} // namespace

void paint(QPainter& painter, const Picture& picture)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Cell& cell : picture.cells)
        drawCell(painter, cell);
    // Wires last, over the pin rings they end on.
    painter.setPen(pen(wireOlive, wireWidth));
    for (const Wire& wire : picture.wires) {
        painter.drawPolyline(snapped(centreLine(picture, wire.route)));
        for (const Route& branch : wire.branches)
            painter.drawPolyline(snapped(centreLine(picture, branch)));
    }
}

namespace {

QImage draw(const Picture& picture, qreal ratio, QImage::Format format)
{
    QImage image(int(std::ceil(picture.width * ratio)), int(std::ceil(picture.height * ratio)), format);
    image.setDevicePixelRatio(ratio); // the painter draws in the picture's logical pixels
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Qt scales a painter by its image's ratio only where that is above 1; a window shown
    // smaller draws below it.
    if (const qreal applied = painter.deviceTransform().m11(); applied != ratio)
        painter.scale(ratio / applied, ratio / applied);
    paint(painter, picture);
    return image;
}

} // namespace

QImage render(const Picture& picture, qreal ratio)
{
    return draw(picture, ratio, QImage::Format_ARGB32_Premultiplied);
}

QImage screenImage(const Picture& picture, qreal ratio)
{
    // A window is drawn at one ratio at a time, its screen's times its zoom; a second one is
    // kept for a window moved between two screens. Older ones go, however often the zoom changes.
    constexpr std::size_t kept = 2;
    static std::map<const Picture*, std::deque<QImage>> cache;
    std::deque<QImage>& images = cache[&picture];
    const auto found = std::find_if(images.begin(), images.end(),
                                    [ratio](const QImage& image) { return image.devicePixelRatio() == ratio; });
    if (found != images.end())
        return *found;
    images.push_front(render(picture, ratio));
    if (images.size() > kept)
        images.pop_back();
    return images.front();
}

QImage exportImage(const Picture& picture, int scale)
{
    // 8-bit premultiplied pixels of low coverage lose their ink's RGB on the way to straight alpha.
    QImage image = draw(picture, scale, QImage::Format_RGBA64_Premultiplied)
                       .convertToFormat(QImage::Format_RGBA8888);
    image.setDevicePixelRatio(1);
    image.setDotsPerMeterX(exportDotsPerMetre);
    image.setDotsPerMeterY(exportDotsPerMetre);
    return image;
}

} // namespace pictures
