/*
 * Lets a drawing paint into an SVG generator whose size and view box match the given pixel size.
 */
#include "pictures/svgWriter.h"

#include <QPainter>
#include <QSvgGenerator>

#include "pictures/render.h"

namespace pictures {

namespace {

void drawSvg(QIODevice& out, QSize size, const QString& title, const Drawing& drawing)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size)); // one user unit a pixel
    svg.setResolution(exportDotsPerInch);
    svg.setTitle(title);
    svg.setDescription(QString());
    // Declared after the generator so that it is destroyed first and painting ends while the
    // generator still exists.
    QPainter painter(&svg);
    drawing(painter);
}

} // namespace

VectorWriter svgWriter() { return drawSvg; }

} // namespace pictures
