#pragma once

#include <QColor>
#include <QList>
#include <QRect>

class QPainter;
class QPalette;

namespace widgets {

// One ring of an edge, one pixel wide: its top and left sides in one colour, its bottom and
// right sides, with the corners they reach, in the other.
struct EdgeRing {
    QColor topLeft;
    QColor bottomRight;
};

// Draws the rings from the border of the rectangle inwards in whole device pixels at the
// painter's device pixel ratio, so that at ratio 2 an edge of two rings is 4 device pixels
// with no gap before what lies inside it. In a window shown at a zoom each ring is that many
// pixels wide, and one device pixel at least.
void drawEdge(QPainter& painter, const QRect& rect, const QList<EdgeRing>& rings, qreal zoom);

// The sunken edge of a panel or a table, 2 pixels wide: dark over shadow at the top and left.
QList<EdgeRing> sunkenEdge(const QPalette& palette);

// A bevel of the given width: lowered (dark at the top and left) or raised (light there).
QList<EdgeRing> bevel(const QPalette& palette, bool lowered, int width);

// The etched line of a group box: a dark line with a light one just inside and below it.
QList<EdgeRing> etchedEdge(const QPalette& palette);

} // namespace widgets
